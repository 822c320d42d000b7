/*
 * Builds popups from templates and opens them. The convenience calls fill in a request and pass it
 * to `Show`, which has `Create` find a template, copy it under the manager's object and attach
 * camera and content, and then hands the texts and callback to the new `DialogInstance`. Missing
 * templates fall back step by step, and only a missing default template or a template without a
 * `DialogInstance` is an error. `Count` is changed by the dialogs themselves as they open and
 * close.
 */
#include "game/framework/dialogs/DialogManager.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {

constexpr std::string_view DialogFolder = "ui/dialogs/";
constexpr std::string_view ContentFolder = "ui/dialogs/content/";

/// The game's own version first, then the shipped one, then the default.
Ref<Object> LoadByGameRule(const std::string& path) {
    // With a base of "MyGame", the path "ui/dialogs/GeneralMessage" is tried as
    // "MyGame/ui/dialogs/GeneralMessage", then as it stands, then as
    // "Default/ui/dialogs/GeneralMessage". An empty base skips the first try.
    const std::string identifierBase = GameManager::GetIdentifierBase();
    if (!identifierBase.empty()) {
        if (Ref<Object> own = Resources::LoadTemplate(identifierBase + "/" + path)) return own;
    }
    if (Ref<Object> shipped = Resources::LoadTemplate(path)) return shipped;
    return Resources::LoadTemplate("Default/" + path);
}

}  // namespace

void DialogPrefabOverride::Describe(Type<DialogPrefabOverride>& type) {
    type.Field("Path", &DialogPrefabOverride::Path).Field("Prefab", &DialogPrefabOverride::Prefab);
}

void DialogManager::Describe(Type<DialogManager>& type) {
    type.Field("UiCamera", &DialogManager::UiCamera)
        .Field("DialogPrefabOverrides", &DialogManager::DialogPrefabOverrides);
}

Ref<Object> DialogManager::LoadPrefab(const std::string& templateName) const {
    for (const DialogPrefabOverride& entry : DialogPrefabOverrides) {
        // An entry without a prefab is passed over. The two entries present by default have none,
        // so those names are still loaded from the folders until a prefab is assigned.
        if (entry.Path == templateName && entry.Prefab) return entry.Prefab;
    }
    return LoadByGameRule(std::string(DialogFolder) + templateName);
}

DialogInstance& DialogManager::Create(const std::string& templateName) {
    return Create(nullptr, templateName, nullptr, "", -1, nullptr);
}

DialogInstance& DialogManager::Create(Ref<Object> prefab) { return Create(prefab, "", nullptr, "", -1, nullptr); }

// Null, an empty string and -1 each mean "not given". A prefab wins over a name, for the dialog
// and for its content alike.
DialogInstance& DialogManager::Create(Ref<Object> prefab, const std::string& templateName, Ref<Object> contentPrefab,
                                      const std::string& contentName, int contentSiblingIndex,
                                      Asset<AnimatorController> animatorController) {
    if (!prefab && !templateName.empty()) prefab = LoadPrefab(templateName);
    // Reached for an empty name as well as an unknown one, so a mistyped template name shows the
    // default dialog instead of failing.
    if (!prefab) prefab = LoadPrefab(std::string(DefaultTemplate));
    if (!prefab) throw ContentError("there is no dialog template " + std::string(DefaultTemplate));

    Object& made = prefab->Instantiate(Owner());
    made.SetLocalPosition(Vec3(0));
    if (UiCamera) {
        // Inactive objects are searched too, since the canvas may sit below a target that stays
        // hidden until `Show`.
        if (const Ref<Canvas> canvas = made.GetInChildren<Canvas>(Search::IncludeInactive)) canvas->SetCamera(UiCamera);
    }
    const Ref<DialogInstance> dialog = made.Get<DialogInstance>();
    if (!dialog) throw ContentError(prefab->Name() + " has no DialogInstance");

    // Content that cannot be found is no error; the dialog is then made without it.
    if (!contentPrefab && !contentName.empty())
        contentPrefab = LoadByGameRule(std::string(ContentFolder) + contentName);
    if (contentPrefab && dialog->Content()) {
        Object& item = contentPrefab->Instantiate(dialog->Content());
        // Gives the copy exactly the prefab's name, so it can be looked up by that name.
        item.SetName(contentPrefab->Name());
        item.SetLocalPosition(Vec3(0));
        // -1 leaves the item where instantiating put it among its siblings.
        if (contentSiblingIndex != -1) item.SetSiblingIndex(contentSiblingIndex);
        dialog->CustomContentItem = item;
    }
    if (animatorController && dialog->ContentAnimator) dialog->ContentAnimator->SetController(animatorController);
    return *dialog;
}

// Every call makes a fresh copy, so the dialog is set to destroy itself on closing; do not keep
// the returned reference beyond that. The request carries no button labels: for the Text type, use
// `Create` and then the dialog's own `Show`.
DialogInstance& DialogManager::Show(ShowRequest request) {
    DialogInstance& dialog = Create(request.templateName);
    dialog.Show({.title = std::move(request.title),
                 .titleKey = std::move(request.titleKey),
                 .text = std::move(request.text),
                 .textKey = std::move(request.textKey),
                 .text2 = std::move(request.text2),
                 .text2Key = std::move(request.text2Key),
                 .sprite = std::move(request.sprite),
                 .doneCallback = std::move(request.doneCallback),
                 .destroyOnClose = true,
                 .dialogButtons = request.dialogButtons});
    return dialog;
}

Ref<DialogInstance> DialogManager::ShowOnce(const std::string& dialogKey, ShowRequest request) {
    const std::string key = "GeneralMessage." + dialogKey;
    if (PreferencesFactory::GetInt(key, 0) != 0) return nullptr;
    // Marked and saved before the dialog opens, so a run that ends while the message is up still
    // counts it as shown.
    PreferencesFactory::SetInt(key, 1);
    PreferencesFactory::Save();
    return Show(std::move(request));
}

// Template, title and buttons of the request are overridden; its texts, sprite and callback are
// kept. Clearing the name selects the default template.
DialogInstance& DialogManager::ShowInfo(ShowRequest request) {
    request.templateName.clear();
    request.title.reset();
    request.titleKey = "GeneralMessage.Info.Title";
    request.dialogButtons = DialogInstance::DialogButtonsType::Ok;
    return Show(std::move(request));
}

// Works as `ShowInfo` does, with the error title.
DialogInstance& DialogManager::ShowError(ShowRequest request) {
    request.templateName.clear();
    request.title.reset();
    request.titleKey = "GeneralMessage.Error.Title";
    request.dialogButtons = DialogInstance::DialogButtonsType::Ok;
    return Show(std::move(request));
}

}  // namespace kerbside
