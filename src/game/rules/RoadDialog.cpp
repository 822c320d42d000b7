/*
 * Opens a popup from a template and routes its closing to one of two callbacks, so callers need
 * not handle dialog results themselves.
 */
#include "game/rules/RoadDialog.h"

#include "game/framework/dialogs/DialogManager.h"

namespace kerbside::RoadDialog {

Ref<DialogInstance> Show(const std::string& templateName, const std::string& text, std::function<void()> ok,
                         std::function<void()> other) {
    DialogManager* manager = DialogManager::Instance.Get();
    if (!manager) {
        ok();
        return nullptr;
    }
    DialogManager::ShowRequest request{.templateName = templateName};
    if (!text.empty()) request.text = text;
    request.doneCallback = [ok = std::move(ok), other = std::move(other)](DialogInstance& dialog) {
        // `ok` is called without a check and must hold a function; `other` may be empty.
        if (dialog.DialogResult == DialogInstance::DialogResultType::Ok)
            ok();
        else if (other)
            other();
    };
    return &manager->Show(std::move(request));
}

}  // namespace kerbside::RoadDialog
