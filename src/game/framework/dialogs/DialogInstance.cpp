/*
 * Takes one popup from opening to closing. `Show` fills the named placeholders, prepares the
 * buttons and activates the target; the Done methods store a result and schedule the close for the
 * next frame; `DoneFinished` then runs the callback, hides the target and opens the dialog swapped
 * to. `closePending` covers the frame in between, so only the first press counts. `Show` adds one
 * to the manager's count and `DoneFinished` takes one away, so the two belong in pairs.
 */
#include "game/framework/dialogs/DialogInstance.h"

#include "engine/animation/Animator.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/dialogs/DialogManager.h"

namespace kerbside {
namespace {

constexpr std::string_view TargetName = "Dialog";
constexpr std::string_view ContentName = "Content";
constexpr std::string_view TextButtonName = "TextButton";

// Dialogs also work in a scene without a manager; the count is then simply not kept.
void CountOpen(int change) {
    if (DialogManager::Instance) DialogManager::Instance->Count += change;
}

}  // namespace

void DialogInstance::Describe(Type<DialogInstance>& type) {
    type.Field("ShowOnStart", &DialogInstance::ShowOnStart)
        .Field("Target", &DialogInstance::target)
        .Field("Content", &DialogInstance::content)
        .Field("ContentAnimator", &DialogInstance::ContentAnimator)
        .Field("DestroyOnClose", &DialogInstance::destroyOnClose)
        .Field("SwapToDialogInstance", &DialogInstance::swapToDialogInstance)
        .Method("DoneOk", &DialogInstance::DoneOk)
        .Method("DoneCancel", &DialogInstance::DoneCancel)
        .Method("DoneYes", &DialogInstance::DoneYes)
        .Method("DoneNo", &DialogInstance::DoneNo)
        .Method("DoneCustom", &DialogInstance::DoneCustom)
        .Method("Done", &DialogInstance::Done)
        .Method("DoneFinished", &DialogInstance::DoneFinished)
        .Method("Show", static_cast<void (DialogInstance::*)()>(&DialogInstance::Show));
}

// The lookups build on each other: content is searched inside the target, and the animator is read
// from the content. References set in the scene win over the search.
void DialogInstance::OnCreate() {
    // An only child is taken whatever its name; with several children the one named "Dialog" is
    // needed.
    if (!target) target = Owner().ChildCount() == 1 ? Ref<Object>(Owner().Child(0)) : Owner().FindChild(TargetName);
    if (!content && target) content = target->FindChild(ContentName);
    if (!ContentAnimator && content) ContentAnimator = content->Get<Animator>();
    textTemplateButton = Owner().FindDescendant(TextButtonName);
    // A target left active in the scene counts as shown before any `Show` call, which lets
    // `SwapDialogs` close it.
    isShown = target && target->IsActiveSelf();
}

void DialogInstance::OnStart() {
    if (ShowOnStart) Show();
}

// Each call replaces the callback, the button set and the destroy flag of the call before, so
// nothing carries over when a placed dialog is reused.
void DialogInstance::Show(ShowArguments arguments) {
    DoneCallback = std::move(arguments.doneCallback);
    dialogButtons = arguments.dialogButtons;
    destroyOnClose = arguments.destroyOnClose;
    CountOpen(1);
    // The default result, so a plain `Done` without a choice reports Ok to the callback.
    DialogResult = DialogResultType::Ok;
    isShown = true;
    closePending = false;

    // The title alone passes false: without a title argument its placeholder keeps the text and
    // visibility it already has, while the two text placeholders are hidden.
    ShowText("ph_Title", arguments.title, arguments.titleKey, false);
    ShowImage(arguments.sprite);
    ShowText("ph_Text", arguments.text, arguments.textKey, true);
    ShowText("ph_Text2", arguments.text2, arguments.text2Key, true);
    ShowButtons(arguments);
    if (target) target->SetActive(true);
    Start(CallShowFinished());
}

void DialogInstance::ShowText(std::string_view placeholder, const std::optional<std::string>& text,
                              const std::optional<std::string>& key, bool hideWhenNone) {
    // A non-empty key decides alone. If it yields no text, the literal `text` is not used instead
    // and the placeholder is treated as having none.
    const std::optional<std::string> shown = key && !key->empty() ? GlobalLocalisation::GetText(*key) : text;
    const Ref<Object> holder = Placeholder(placeholder);
    if (!holder) return;
    if (!shown) {
        if (hideWhenNone) holder->SetActive(false);
        return;
    }
    // A scene-placed dialog may have hidden this placeholder the last time it was shown.
    holder->SetActive(true);
    if (const Ref<Text> label = holder->Get<Text>()) label->SetText(*shown);
}

void DialogInstance::ShowImage(const Asset<Sprite>& sprite) {
    const Ref<Object> holder = Placeholder("ph_Image");
    if (!holder) return;
    // Set both ways, so a dialog shown again without a sprite does not keep the earlier picture.
    holder->SetActive(static_cast<bool>(sprite));
    if (!sprite) return;
    if (const Ref<Image> image = holder->Get<Image>()) image->SetSprite(sprite);
}

void DialogInstance::ShowButtons(const ShowArguments& arguments) {
    // Runs for every button type, before the switch, so buttons made for an earlier `Show` never
    // mix with the new set.
    RemoveGeneratedButtons();
    using R = DialogResultType;
    switch (arguments.dialogButtons) {
        // Leaves the template's own buttons exactly as they were placed.
        case DialogButtonsType::Custom: return;
        case DialogButtonsType::Ok: return ShowPlacedOrMake({{"OkButton", R::Ok}});
        case DialogButtonsType::OkCancel: return ShowPlacedOrMake({{"OkButton", R::Ok}, {"CancelButton", R::Cancel}});
        case DialogButtonsType::Cancel: return ShowPlacedOrMake({{"CancelButton", R::Cancel}});
        case DialogButtonsType::YesNo: return ShowPlacedOrMake({{"YesButton", R::Yes}, {"NoButton", R::No}});
        case DialogButtonsType::Text:
            for (int i = 0; i < static_cast<int>(arguments.buttonText.size()); ++i) {
                // The position in `buttonText` becomes the return code: pressing the second of
                // three buttons calls `DoneCustom(1)`, which gives a `DialogResult` of Custom and
                // a `DialogResultCustom` of 1.
                MakeResultButton(arguments.buttonText[i], [this, i] { DoneCustom(i); });
            }
            return;
    }
}

// All or nothing: for YesNo with only "YesButton" placed, both buttons are generated from the text
// template. Placed buttons are only activated here and get no listener, so their press has to be
// wired in the template.
void DialogInstance::ShowPlacedOrMake(std::initializer_list<std::pair<std::string_view, DialogResultType>> buttons) {
    bool allPlaced = true;
    for (const auto& [name, result] : buttons) allPlaced = allPlaced && Placeholder(name);
    if (allPlaced) {
        for (const auto& [name, result] : buttons) Placeholder(name)->SetActive(true);
        return;
    }
    // Indexed by `DialogResultType`, so the order must match Ok, Cancel, Yes, No. Custom would
    // fall past the end; `ShowButtons` never passes it here.
    static const char* const Keys[] = {"Button.Ok", "Button.Cancel", "Button.Yes", "Button.No"};
    for (const auto& [name, result] : buttons) {
        const DialogResultType chosen = result;
        MakeResultButton(LocalisableText::CreateLocalised(Keys[static_cast<int>(chosen)]),
                         [this, chosen] { DoneWith(chosen); });
    }
}

// Remembers the button for removal at the next `Show`. One made by calling `CreateTextButton`
// directly is not remembered and stays with the dialog.
Object& DialogInstance::MakeResultButton(const LocalisableText& label, std::function<void()> press) {
    Object& button = CreateTextButton(label);
    if (const Ref<Button> control = button.Get<Button>()) control->OnClick().AddListener(this, std::move(press));
    generatedButtons.emplace_back(button);
    return button;
}

Object& DialogInstance::CreateTextButton(const LocalisableText& localisableText) {
    // A template without "TextButton" is fine until a text button has to be generated.
    if (!textTemplateButton) throw ContentError(Owner().Path() + " has no " + std::string(TextButtonName));
    // The copy goes beside the template under the same parent, so it joins whatever arrangement
    // that parent gives its children.
    Object& button = textTemplateButton->Instantiate(textTemplateButton->Parent());
    if (const Ref<Text> label = button.GetInChildren<Text>(Search::IncludeInactive)) {
        label->SetText(localisableText.GetValue());
    }
    button.SetLocalScale(Vec3(1));
    button.SetActive(true);
    return button;
}

void DialogInstance::RemoveGeneratedButtons() {
    for (const Ref<Object>& button : generatedButtons) {
        // A button may have been destroyed elsewhere since it was made.
        if (!button) continue;
        button->SetActive(false);
        button->Destroy();
    }
    generatedButtons.clear();
}

Ref<Object> DialogInstance::Placeholder(std::string_view name) const {
    // Without a target the search covers the whole dialog object.
    return (target ? *target : Owner()).FindDescendant(name);
}

void DialogInstance::DoneCustom(int customReturnCode) {
    // Checked before the code is written, not only in `DoneWith`: after pressing button 0, a press
    // of button 2 in the same frame must not change the code the callback will read.
    if (closePending) return;
    DialogResultCustom = customReturnCode;
    DoneWith(DialogResultType::Custom);
}

void DialogInstance::DoneWith(DialogResultType result) {
    if (closePending) return;
    DialogResult = result;
    Done();
}

void DialogInstance::Done() {
    // A second press before the close would pay a prize twice and count the dialog closed twice.
    if (closePending) return;
    closePending = true;
    Start(CloseNextFrame());
}

Task DialogInstance::CloseNextFrame() {
    // A frame wait, not a delayed call: it also runs while the time scale is 0.
    co_await NextFrame();
    DoneFinished();
}

Task DialogInstance::CallShowFinished() {
    co_await NextFrame();
    ShowFinished();
}

// The callback runs first, while the target is still active and `IsShown` is still true, so it can
// read the dialog's contents as the player left them.
void DialogInstance::DoneFinished() {
    closePending = false;
    if (DoneCallback) DoneCallback(*this);
    if (target) target->SetActive(false);
    if (destroyOnClose) Owner().Destroy();
    CountOpen(-1);
    isShown = false;
    // The link is emptied before the next dialog opens, so a later close of this one does not open
    // it again.
    if (const Ref<DialogInstance> next = std::exchange(swapToDialogInstance, nullptr)) next->Show();
}

}  // namespace kerbside
