/*
 * Implements two small scene components: one removes or switches off its object once it has no
 * children, the other offers simple object operations that scene events can call by name.
 */
#include "game/gamestructure/objects/ObjectComponents.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void AutoDestructWhenNoChildren::Describe(Type<AutoDestructWhenNoChildren>& type) {
    type.Field("OnlyDeactivate", &AutoDestructWhenNoChildren::OnlyDeactivate);
}

// Checked every frame, so an object that starts without children goes in its first frame.
void AutoDestructWhenNoChildren::OnFrame() {
    if (Owner().ChildCount() > 0) return;
    if (OnlyDeactivate) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

// Scene wiring finds the methods by these strings, so renaming one breaks scenes that use it.
void GenericCallbackFunctions::Describe(Type<GenericCallbackFunctions>& type) {
    type.Field("GameObject", &GenericCallbackFunctions::GameObject)
        .Method("DestroyGameObject", &GenericCallbackFunctions::DestroyGameObject)
        .Method("DestroyParentGameObject", &GenericCallbackFunctions::DestroyParentGameObject)
        .Method("DisableGameObject", &GenericCallbackFunctions::DisableGameObject)
        .Method("EnableGameObject", &GenericCallbackFunctions::EnableGameObject)
        .Method("LevelStarted", &GenericCallbackFunctions::LevelStarted);
}

void GenericCallbackFunctions::OnCreate() {
    // Only fills an empty field, so an object chosen in the scene is kept.
    if (!GameObject) GameObject = &Owner();
}

void GenericCallbackFunctions::DestroyGameObject() {
    if (GameObject) GameObject->Destroy();
}

void GenericCallbackFunctions::DestroyParentGameObject() {
    // An object at the root has no parent, and then nothing happens.
    if (GameObject && GameObject->Parent()) GameObject->Parent()->Destroy();
}

void GenericCallbackFunctions::DisableGameObject() {
    if (GameObject) GameObject->SetActive(false);
}

void GenericCallbackFunctions::EnableGameObject() {
    if (GameObject) GameObject->SetActive(true);
}

// Starts the level rather than reacting to a start; without a level manager it does nothing.
void GenericCallbackFunctions::LevelStarted() {
    if (LevelManager::Instance) LevelManager::Instance->StartLevel();
}

}  // namespace kerbside
