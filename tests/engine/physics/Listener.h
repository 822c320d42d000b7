#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Writes down every contact that its object hears, as "TriggerEnter Zone" or "CollisionStay Floor".
class Listener : public Component {
public:
    std::vector<std::string> heard;
    std::vector<Collision> collisions;

    /// The kinds heard, with runs of one kind folded into "Kind+": "TriggerEnter TriggerStay+ TriggerExit".
    std::string Summary() const;
    int Count(std::string_view kind) const;

private:
    void Note(std::string_view kind, const Collider& other) { heard.push_back(std::string(kind) + " " + other.Name()); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override { Hear("CollisionEnter", collision); }
    void OnCollisionStay(const Collision& collision) override { Hear("CollisionStay", collision); }
    void OnCollisionExit(const Collision& collision) override { Hear("CollisionExit", collision); }
    void Hear(std::string_view kind, const Collision& collision) {
        Note(kind, *collision.collider);
        collisions.push_back(collision);
    }
};

}  // namespace kerbside
