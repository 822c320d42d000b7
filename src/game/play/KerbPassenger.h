#pragma once

#include <optional>
#include "engine/scene/Component.h"

#include "engine/core/Task.h"

namespace kerbside {

class Animator;

/// A passenger at a kerbside bay of a lesson. Picked up, they walk from the pavement to the door of the car that has
/// stopped beside them and are gone into it; set down, they step out of that door and walk back to their place on the
/// pavement, where they stand facing the road. The bay's park calls `Board` or `Alight`.
class KerbPassenger : public Component {
public:
    static void Describe(Type<KerbPassenger>& type);

    void Board();
    void Alight();

    float walkSpeed = 1.3f;  ///< metres a second
    /// Metres out from the car's side, where the passenger stands to open the door.
    float doorReach = 0.5f;
    Ref<Animator> animator;

private:
    void OnCreate() override;
    /// Where the passenger gets in or out: beside the driven car's side that faces their place on the pavement.
    std::optional<Vec3> DoorNear() const;
    Task WalkTo(Vec3 to, bool vanish);

    Vec3 kerb{0};     ///< their place on the pavement
    Quat kerbTurn{};  ///< facing the road there
    TaskHandle walking;
};

}  // namespace kerbside
