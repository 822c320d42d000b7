#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class AnimatorController;

/// A template to use in place of the shipped one of that name.
struct DialogPrefabOverride {
    static void Describe(Type<DialogPrefabOverride>& type);
    std::string Path;
    Ref<Object> Prefab;
};

/// Makes the scene's popups from templates and counts the open ones. Templates are found by name under
/// "ui/dialogs/" (after the game's own folder, before "Default/"), and "GeneralMessage" stands in for a missing one.
///
///     DialogManager::Instance->Show({.templateName = "GeneralMessage", .titleKey = "NoInternetPopup.Title",
///                                    .textKey = "NoInternetPopup.Message", .dialogButtons = Ok});
class DialogManager : public Singleton<DialogManager> {
public:
    static void Describe(Type<DialogManager>& type);
    static constexpr std::string_view DefaultTemplate = "GeneralMessage";

    struct ShowRequest {
        std::string templateName;
        std::optional<std::string> title, titleKey, text, textKey, text2, text2Key;
        Asset<Sprite> sprite;
        DialogInstance::Callback doneCallback;
        DialogInstance::DialogButtonsType dialogButtons = DialogInstance::DialogButtonsType::Custom;
    };
    /// Makes the dialog, shows it, and removes it once closed.
    DialogInstance& Show(ShowRequest request);
    /// Shows at most once per key on this installation; null when shown before.
    Ref<DialogInstance> ShowOnce(const std::string& dialogKey, ShowRequest request);
    DialogInstance& ShowInfo(ShowRequest request);
    DialogInstance& ShowError(ShowRequest request);

    DialogInstance& Create(const std::string& templateName);
    DialogInstance& Create(Ref<Object> prefab);
    DialogInstance& Create(Ref<Object> prefab, const std::string& templateName, Ref<Object> contentPrefab,
                           const std::string& contentName, int contentSiblingIndex,
                           Asset<AnimatorController> animatorController);
    /// The override of that name, else the shipped template; null when neither exists.
    Ref<Object> LoadPrefab(const std::string& templateName) const;

    /// Given to the first canvas of each dialog made; may be absent.
    Ref<Object> UiCamera;
    std::vector<DialogPrefabOverride> DialogPrefabOverrides = {{"GeneralMessage", nullptr},
                                                               {"GameFeedbackDialog", nullptr}};
    /// Dialogs shown and not yet closed.
    int Count = 0;
};

}  // namespace kerbside
