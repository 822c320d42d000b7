#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Animator;

/// A popup: a title, up to two texts, a picture and buttons, inside the child `Target` that is shown and hidden. A
/// button closes it on the next frame (also while the game is paused), after which `DoneCallback` reads
/// `DialogResult`. Templates follow the names below; anything missing is skipped.
///
///     Dialog                       Target (or the only child)
///       Content                    Content, where extra content goes
///         ph_Title ph_Text ph_Text2 ph_Image
///         OkButton CancelButton YesButton NoButton   wired to DoneOk and the like
///         TextButton               the template of generated buttons
class DialogInstance : public Component {
public:
    enum class DialogResultType { Ok, Cancel, Yes, No, Custom };
    enum class DialogButtonsType { Custom, Ok, OkCancel, Cancel, YesNo, Text };
    using Callback = std::function<void(DialogInstance&)>;

    static void Describe(Type<DialogInstance>& type);

    /// Everything optional; a key wins over a literal text. No text for a text placeholder hides it.
    struct ShowArguments {
        std::optional<std::string> title, titleKey, text, textKey, text2, text2Key;
        Asset<Sprite> sprite;
        Callback doneCallback;
        bool destroyOnClose = false;
        DialogButtonsType dialogButtons = DialogButtonsType::Custom;
        std::vector<LocalisableText> buttonText;
    };
    void Show(ShowArguments arguments);
    void Show() { Show(ShowArguments{}); }

    void DoneOk() { DoneWith(DialogResultType::Ok); }
    void DoneCancel() { DoneWith(DialogResultType::Cancel); }
    void DoneYes() { DoneWith(DialogResultType::Yes); }
    void DoneNo() { DoneWith(DialogResultType::No); }
    void DoneCustom(int customReturnCode);
    /// Closes on the next frame with the result as it is. A second call before then is ignored.
    void Done();
    /// Closes now: runs the callback, hides the target, and shows the dialog swapped to.
    void DoneFinished();
    /// Shows `dialog` once this one has closed.
    void SwapTo(Ref<DialogInstance> dialog) { swapToDialogInstance = std::move(dialog); }
    Object& CreateTextButton(const LocalisableText& localisableText);
    /// Runs on the frame after `Show`.
    virtual void ShowFinished() {}

    Ref<Object> Target() const { return target; }
    Ref<Object> Content() const { return content; }
    Object& GameObject() const { return Owner(); }
    bool IsShown() const { return isShown; }
    bool IsClosing() const { return closePending; }

    bool ShowOnStart = false;
    Ref<Animator> ContentAnimator;
    Ref<Object> CustomContentItem;
    Callback DoneCallback;
    DialogResultType DialogResult = DialogResultType::Ok;
    int DialogResultCustom = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void DoneWith(DialogResultType result);
    void ShowText(std::string_view placeholder, const std::optional<std::string>& text,
                  const std::optional<std::string>& key, bool hideWhenNone);
    void ShowImage(const Asset<Sprite>& sprite);
    void ShowButtons(const ShowArguments& arguments);
    /// Shows the placed buttons by those names, or else makes a text button for each key.
    void ShowPlacedOrMake(std::initializer_list<std::pair<std::string_view, DialogResultType>> buttons);
    Object& MakeResultButton(const LocalisableText& label, std::function<void()> press);
    void RemoveGeneratedButtons();
    Ref<Object> Placeholder(std::string_view name) const;
    Task CloseNextFrame();
    Task CallShowFinished();

    Ref<Object> target;
    Ref<Object> content;
    Ref<Object> textTemplateButton;
    Ref<DialogInstance> swapToDialogInstance;
    DialogButtonsType dialogButtons = DialogButtonsType::Custom;
    bool destroyOnClose = false;
    bool isShown = false;
    bool closePending = false;
    std::vector<Ref<Object>> generatedButtons;
};

}  // namespace kerbside
