/*
 * Small components that link scene objects and buttons to the dialog code. One requests a
 * once-only message when its scene starts, the button components open the settings or swap dialogs
 * on a click, and one is exposed by method name so that a dialog can reveal its Ok button. They
 * keep no state beyond their described fields and do nothing when the manager or settings instance
 * is absent.
 */
#include "game/framework/dialogs/DialogComponents.h"

#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/dialogs/Settings.h"

namespace kerbside {

void ShowDialogOnce::Describe(Type<ShowDialogOnce>& type) {
    type.Field("DialogKey", &ShowDialogOnce::DialogKey)
        .Field("PrefabName", &ShowDialogOnce::PrefabName)
        .Field("TitleKey", &ShowDialogOnce::TitleKey)
        .Field("TextKey", &ShowDialogOnce::TextKey)
        .Field("Text2Key", &ShowDialogOnce::Text2Key)
        .Field("Sprite", &ShowDialogOnce::Sprite);
}

void ShowDialogOnce::OnStart() {
    if (!DialogManager::Instance) return;
    DialogManager::Instance->ShowOnce(DialogKey, {.templateName = PrefabName,
                                                  .titleKey = TitleKey,
                                                  .textKey = TextKey,
                                                  .text2Key = Text2Key,
                                                  .sprite = Sprite,
                                                  .dialogButtons = DialogInstance::DialogButtonsType::Ok});
}

void OnButtonClickShowSettings::OnClick() {
    if (Settings::Instance) Settings::Instance->Show();
}

void SwapDialogs(const Ref<DialogInstance>& source, const Ref<DialogInstance>& target) {
    // A source that is not shown cancels the whole swap, so the target stays closed too.
    if (!source || !source->IsShown()) return;
    // The target has to be recorded before the close is requested, because `DoneFinished` reads it
    // one frame later.
    source->SwapTo(target);
    source->Done();
}

void OnButtonClickSwapDialogInstance::Describe(Type<OnButtonClickSwapDialogInstance>& type) {
    type.Extends<OnButtonClick>()
        .Field("Source", &OnButtonClickSwapDialogInstance::Source)
        .Field("Target", &OnButtonClickSwapDialogInstance::Target);
}

void OnButtonClickSwapDialogInstance::OnClick() { SwapDialogs(Source, Target); }

void DialogCallbackShowButtons::Describe(Type<DialogCallbackShowButtons>& type) {
    type.Method("ShowDialogButtons", &DialogCallbackShowButtons::ShowDialogButtons);
}

void DialogCallbackShowButtons::ShowDialogButtons() {
    // The climb starts at the owner itself and ends at the nearest "Panel", even when that panel
    // has no "OkButton".
    for (Ref<Object> at = Owner(); at; at = at->Parent()) {
        if (at->Name() != "Panel") continue;
        if (const Ref<Object> ok = at->FindChild("OkButton")) ok->SetActive(true);
        return;
    }
}

}  // namespace kerbside
