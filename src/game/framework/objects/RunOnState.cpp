/*
 * Each lifecycle hook compares Run with its own moment and calls RunMethod on a match. A subclass
 * that overrides a hook must call the base version, or that run type goes silent.
 */
#include "game/framework/objects/RunOnState.h"

#include "engine/scene/Type.h"

namespace kerbside {

void RunOnState::Describe(Type<RunOnState>& type) {
    type.Field("Run", &RunOnState::Run).Field("RunFrequency", &RunOnState::RunFrequency);
}

void RunOnState::OnCreate() {
    if (Run == RunType::OnAwake) RunMethod();
}

void RunOnState::OnEnable() {
    if (Run == RunType::OnEnabled) RunMethod();
}

void RunOnState::OnStart() {
    if (Run == RunType::Periodically) Start(RunPeriodically());
    if (Run == RunType::OnStart) RunMethod();
}

void RunOnState::OnFrame() {
    if (Run == RunType::OnUpdate) RunMethod();
}

Task RunOnState::RunPeriodically() {
    // The first run comes at once and the wait follows: a RunFrequency of 2 runs at about 0, 2 and
    // 4 seconds after the start.
    while (true) {
        RunMethod();
        co_await Seconds(RunFrequency);
    }
}

void EnableDisableGameObject::Describe(Type<EnableDisableGameObject>& type) {
    type.Extends<RunOnState>()
        .Field("ConditionMetGameObject", &EnableDisableGameObject::ConditionMetGameObject)
        .Field("ConditionNotMetGameObject", &EnableDisableGameObject::ConditionNotMetGameObject);
}

void EnableDisableGameObject::RunMethod() {
    // Asked once, so both objects follow the same answer even if switching the first changes the
    // condition.
    const bool met = IsConditionMet();
    if (ConditionMetGameObject) ConditionMetGameObject->SetActive(met);
    if (ConditionNotMetGameObject) ConditionNotMetGameObject->SetActive(!met);
}

}  // namespace kerbside
