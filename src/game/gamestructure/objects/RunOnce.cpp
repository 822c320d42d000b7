/*
 * Ties scene behaviour to saved preference flags. RunOnce asks the preferences whether its step is
 * due and, if so, calls RunOnceMethod, which the two Enable...Once classes use to show what they
 * hid on creation.
 */
#include "game/gamestructure/objects/RunOnce.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/preferences/PreferencesFactory.h"

namespace kerbside {

void RunOnce::Describe(Type<RunOnce>& type) {
    type.Extends<RunOnState>().Field("Key", &RunOnce::Key).Field("EnableAfterKey", &RunOnce::EnableAfterKey);
}

void RunOnce::RunMethod() {
    // The flag is already set when the operation starts, so a run with an empty target still uses
    // up the one chance.
    if (PreferencesFactory::CheckAndSetFlag(Key, EnableAfterKey)) RunOnceMethod();
}

void EnableBasedUponFlag::Describe(Type<EnableBasedUponFlag>& type) {
    type.Extends<EnableDisableGameObject>()
        .Field("Key", &EnableBasedUponFlag::Key)
        .Method("SetFlag", &EnableBasedUponFlag::SetFlag)
        .Method("ClearFlag", &EnableBasedUponFlag::ClearFlag);
}

bool EnableBasedUponFlag::IsConditionMet() { return PreferencesFactory::IsFlagSet(Key); }
void EnableBasedUponFlag::SetFlag() { PreferencesFactory::SetFlag(Key); }
void EnableBasedUponFlag::ClearFlag() { PreferencesFactory::ClearFlag(Key); }

void EnableGameObjectOnce::Describe(Type<EnableGameObjectOnce>& type) {
    type.Extends<RunOnce>().Field("Target", &EnableGameObjectOnce::Target);
}

void EnableGameObjectOnce::OnCreate() {
    // Hiding must come before the run below; the other way round, the one showing would be undone
    // at once.
    if (Target) Target->SetActive(false);
    // This override replaces the base OnCreate, so it has to start the awake run itself.
    if (Run == RunType::OnAwake) RunMethod();
}

void EnableGameObjectOnce::RunOnceMethod() {
    if (Target) Target->SetActive(true);
}

void EnableComponentOnce::Describe(Type<EnableComponentOnce>& type) {
    type.Extends<RunOnce>().Field("Component", &EnableComponentOnce::Component);
}

// Same order as above: disable first, then let the run enable it.
void EnableComponentOnce::OnCreate() {
    if (Component) Component->SetEnabled(false);
    if (Run == RunType::OnAwake) RunMethod();
}

void EnableComponentOnce::RunOnceMethod() {
    if (Component) Component->SetEnabled(true);
}

}  // namespace kerbside
