/*
 * Components that poll the input each frame and turn a tap, a named key or the back key into one
 * action: loading a scene, swapping dialogs or quitting. The tap classes share the filter in
 * OnMouseClickOrTap and supply only the operation it runs. The key components poll for themselves
 * without that filter, so an open dialog does not hold them back.
 */
#include "game/framework/input/InputComponents.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "game/framework/dialogs/DialogComponents.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

void OnMouseClickOrTap::Describe(Type<OnMouseClickOrTap>& type) {
    type.Field("BlockingGameObjects", &OnMouseClickOrTap::BlockingGameObjects);
}

// The press is tested first, so the raycast in IsBlocked runs only on a frame with a new press and
// no open dialog.
void OnMouseClickOrTap::OnFrame() {
    if (!Input::PrimaryDown()) return;
    if (DialogManager::Instance && DialogManager::Instance->Count > 0) return;
    if (IsBlocked()) return;
    RunMethod();
}

// Compares the object that owns each graphic under the pointer with the list. Only that object
// itself counts: a hit on a child's graphic does not match a listed parent.
bool OnMouseClickOrTap::IsBlocked() const {
    if (BlockingGameObjects.empty()) return false;
    for (const Ref<Graphic>& hit : Ui::Raycast(Input::PointerPosition())) {
        const auto blocking = [&](const Ref<Object>& object) { return object.Get() == &hit->Owner(); };
        if (std::ranges::any_of(BlockingGameObjects, blocking)) return true;
    }
    return false;
}

void OnMouseClickOrTapLoadScene::Describe(Type<OnMouseClickOrTapLoadScene>& type) {
    type.Extends<OnMouseClickOrTap>().Field("SceneName", &OnMouseClickOrTapLoadScene::SceneName);
}

void OnMouseClickOrTapLoadScene::RunMethod() { GameManager::LoadSceneWithTransitions(SceneName); }

// Only warns; the tap handling and the scene change are inherited unchanged.
void OnMouseClickOrTapLoadLevel::OnCreate() {
    Log::Warning(
        "OnMouseClickOrTapLoadLevel is deprecated and will be removed. Replace it with OnMouseClickOrTapLoadScene");
}

void OnMouseClickOrTapSwapDialogInstance::Describe(Type<OnMouseClickOrTapSwapDialogInstance>& type) {
    type.Extends<OnMouseClickOrTap>()
        .Field("Source", &OnMouseClickOrTapSwapDialogInstance::Source)
        .Field("Target", &OnMouseClickOrTapSwapDialogInstance::Target);
}

void OnMouseClickOrTapSwapDialogInstance::RunMethod() { SwapDialogs(Source, Target); }

void OnButtonLoadScene::Describe(Type<OnButtonLoadScene>& type) {
    type.Field("ButtonNames", &OnButtonLoadScene::ButtonNames).Field("SceneName", &OnButtonLoadScene::SceneName);
}

void OnButtonLoadScene::OnFrame() {
    for (const std::string& name : ButtonNames) {
        // A name that is no known key gives no value and is passed over.
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (key && Input::KeyDown(*key)) {
            GameManager::LoadSceneWithTransitions(SceneName);
            // Stops at the first match, so two named keys pressed in the same frame start one
            // scene change, not two.
            return;
        }
    }
}

void OnEscapeLoadScene::Describe(Type<OnEscapeLoadScene>& type) {
    type.Field("SceneName", &OnEscapeLoadScene::SceneName);
}

void OnEscapeLoadScene::OnFrame() {
    if (Input::BackPressed()) GameManager::LoadSceneWithTransitions(SceneName);
}

void OnEscapeLoadLevel::OnCreate() {
    Log::Warning("OnEscapeLoadLevel is deprecated and will be removed. Replace it with OnEscapeLoadScene");
}

void OnEscapeQuit::OnFrame() {
    if (Input::BackPressed()) Engine::Current().RequestQuit();
}

}  // namespace kerbside
