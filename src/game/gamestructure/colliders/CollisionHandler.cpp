/*
 * Turns trigger and collision contacts into game actions. Both kinds of event end in one Process
 * method for each phase, which asks the shared contact gate, runs that phase's actions and then
 * its listeners, and last calls a hook that children may override. The gate's clocks and disabled
 * flag belong to the component, not to the touching object, so an enter by one object also holds
 * back the next one.
 */
#include "game/gamestructure/colliders/CollisionHandler.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Type.h"

namespace kerbside {

void CollisionHandler::TriggerData::Describe(Type<TriggerData>& type) {
    type.Field("ActionReferences", &TriggerData::ActionReferences).Field("Callback", &TriggerData::Callback);
}

void CollisionHandler::Describe(Type<CollisionHandler>& type) {
    DescribeContactGate(type);
    type.Field("Enter", &CollisionHandler::Enter)
        .Field("ProcessWithin", &CollisionHandler::ProcessWithin)
        .Field("Within", &CollisionHandler::Within)
        .Field("ProcessExit", &CollisionHandler::ProcessExit)
        .Field("Exit", &CollisionHandler::Exit);
}

void CollisionHandler::OnStart() {
    // All three lists are prepared, even while ProcessWithin or ProcessExit is off, so either
    // switch can be turned on later.
    GameActionHelper::InitialiseGameActions(Enter.ActionReferences, *this);
    GameActionHelper::InitialiseGameActions(Within.ActionReferences, *this);
    GameActionHelper::InitialiseGameActions(Exit.ActionReferences, *this);
}

void CollisionHandler::OnCollisionEnter(const Collision& collision) {
    if (collision.object) ProcessEnter(*collision.object);
}
void CollisionHandler::OnCollisionStay(const Collision& collision) {
    if (collision.object) ProcessStay(*collision.object);
}
void CollisionHandler::OnCollisionExit(const Collision& collision) {
    if (collision.object) ProcessLeave(*collision.object);
}

void CollisionHandler::ProcessEnter(Object& other) {
    // Admits comes first because PassEnter restarts the clocks when it succeeds: an object with
    // another tag must not use up the interval.
    if (!Admits(other) || !PassEnter()) return;
    const GameAction::GameActionInvocationContext context{&other};
    Run(Enter, context);
    EnterOccurred(context);
    DisableAfterEnter(*this);
}

void CollisionHandler::ProcessStay(Object& other) {
    if (!ProcessWithin || !Admits(other) || !PassStay()) return;
    const GameAction::GameActionInvocationContext context{&other};
    Run(Within, context);
    StayOccurred(context);
}

void CollisionHandler::ProcessLeave(Object& other) {
    // Leaving has no interval, so the exit actions run even for an object whose enter came too
    // early.
    if (!ProcessExit || !Admits(other) || processingDisabled) return;
    const GameAction::GameActionInvocationContext context{&other};
    Run(Exit, context);
    ExitOccurred(context);
}

void CollisionHandler::Run(TriggerData& data, const GameAction::GameActionInvocationContext& context) {
    GameActionHelper::ExecuteGameActions(data.ActionReferences, false, context);
    data.Callback(context.OtherGameObject);
}

}  // namespace kerbside
