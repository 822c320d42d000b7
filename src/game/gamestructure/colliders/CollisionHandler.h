#pragma once

#include "game/gamestructure/actions/GameAction.h"
#include "game/gamestructure/colliders/ContactGate.h"
#include "game/gamestructure/objects/ObjectComponents.h"

namespace kerbside {

struct Collision;

/// Runs lists of game actions when an object with the tag enters, stays in or leaves its trigger or collider while a
/// level runs; the actions see the touching object as the colliding one.
class CollisionHandler : public Component, public ContactGate {
public:
    /// The actions and listeners of one kind of contact.
    struct TriggerData {
        static void Describe(Type<TriggerData>& type);
        std::vector<GameActionReference> ActionReferences;
        SceneObjectEvent Callback;
    };

    static void Describe(Type<CollisionHandler>& type);

    TriggerData Enter, Within, Exit;
    bool ProcessWithin = false;
    bool ProcessExit = false;

protected:
    void OnCreate() override { CaptureColliders(Owner()); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { ProcessEnter(other.Owner()); }
    void OnTriggerStay(Collider& other) override { ProcessStay(other.Owner()); }
    void OnTriggerExit(Collider& other) override { ProcessLeave(other.Owner()); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    virtual void EnterOccurred(const GameAction::GameActionInvocationContext&) {}
    virtual void StayOccurred(const GameAction::GameActionInvocationContext&) {}
    virtual void ExitOccurred(const GameAction::GameActionInvocationContext&) {}

private:
    void ProcessEnter(Object& other);
    void ProcessStay(Object& other);
    void ProcessLeave(Object& other);
    static void Run(TriggerData& data, const GameAction::GameActionInvocationContext& context);
};

}  // namespace kerbside
