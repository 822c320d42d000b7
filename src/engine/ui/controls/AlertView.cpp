/*
 * Keeps an object on screen for the current alert and another for the current toast, each built
 * from a template. A listener added at construction runs Show when Alerts reports a change. Show
 * compares the pointers from Alerts with those last drawn and rebuilds just the side that differs,
 * destroying the old copy first. A click on a button goes back to Alerts as that button's index.
 */
#include "engine/ui/controls/AlertView.h"

#include "engine/platform/Alerts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace kerbside {
namespace {

constexpr std::string_view AlertTemplate = "ui/alerts/Alert";
constexpr std::string_view ToastTemplate = "ui/alerts/Toast";
constexpr std::string_view FirstButtonTemplate = "ui/widgets/Button";
constexpr std::string_view OtherButtonTemplate = "ui/widgets/SecondaryButton";

// Does nothing when the path or its Text is absent, so a template may leave a label out.
void SetLabel(Object& root, std::string_view path, const std::string& text) {
    if (const Ref<Object> holder = root.FindChild(path)) {
        if (const Ref<Text> label = holder->Get<Text>()) label->SetText(text);
    }
}

/// A persistent copy of the template, over every scene.
Object& Copy(std::string_view path) {
    const Ref<Object> found = Resources::LoadTemplate(std::string(path));
    // A missing alert or toast template throws, while ShowAlert skips a button whose template is
    // missing.
    if (!found) throw ContentError(std::string(path) + " is missing");
    Object& copy = found->Instantiate();
    copy.MakePersistent();
    return copy;
}

}  // namespace

AlertView::AlertView() {
    Alerts::OnChanged().AddListener(nullptr, [this] { Show(); });
}

void AlertView::Show() {
    if (Alerts::Showing() != alertShown) ShowAlert();
    if (Alerts::ShowingToast() != toastShown) ShowToast();
}

void AlertView::ShowAlert() {
    if (alert) alert->Destroy();
    const Alert* shown = Alerts::Showing();
    // Stored before the early return, so that a closed alert is remembered as null and the next
    // Show leaves it alone.
    alertShown = shown;
    if (!shown) return;
    Object& view = Copy(AlertTemplate);
    alert = &view;
    SetLabel(view, "Panel/Title", shown->title);
    SetLabel(view, "Panel/Message", shown->message);
    const Ref<Object> row = view.FindChild("Panel/Buttons");
    // An alert that names no buttons gets a single "OK", which answers with index 0.
    const std::vector<std::string> buttons = shown->buttons.empty() ? std::vector<std::string>{"OK"} : shown->buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Ref<Object> made =
            Resources::LoadTemplate(std::string(i == 0 ? FirstButtonTemplate : OtherButtonTemplate));
        if (!made || !row) continue;
        Object& button = made->Instantiate(row);
        SetLabel(button, "Label", buttons[i]);
        if (const Ref<Button> press = button.Get<Button>()) {
            press->OnClick().AddListener(&button, [index = static_cast<int>(i)] { Alerts::Answer(index); });
        }
    }
}

void AlertView::ShowToast() {
    if (toast) toast->Destroy();
    const Toast* shown = Alerts::ShowingToast();
    toastShown = shown;
    if (!shown) return;
    Object& view = Copy(ToastTemplate);
    toast = &view;
    SetLabel(view, "Pill/Label", shown->text);
}

}  // namespace kerbside
