#include "game/gamestructure/buttons/ItemDialogs.h"

#include "engine/core/Log.h"
#include "game/framework/dialogs/DialogManager.h"

namespace kerbside {
namespace {

DialogInstance::DialogButtonsType ButtonsOf(DialogButtons buttons) {
    switch (buttons) {
        case DialogButtons::Ok: return DialogInstance::DialogButtonsType::Ok;
        case DialogButtons::OkCancel: return DialogInstance::DialogButtonsType::OkCancel;
        case DialogButtons::Custom: break;
    }
    return DialogInstance::DialogButtonsType::Custom;
}

/// Through the scene's dialog manager, when it has one.
bool OpenWithDialogManager(const ItemDialogRequest& request, ItemDialogs::Done done) {
    if (!DialogManager::Instance) return false;
    DialogManager::ShowRequest show;
    show.title = request.title;
    show.text = request.text1;
    show.text2 = request.text2;
    show.sprite = request.sprite;
    show.dialogButtons = ButtonsOf(request.buttons);
    if (done) {
        show.doneCallback = [done = std::move(done)](DialogInstance& dialog) {
            done(static_cast<DialogResult>(dialog.DialogResult));
        };
    }
    DialogManager::Instance->Show(std::move(show));
    return true;
}

}  // namespace

void ItemDialogs::Open(const ItemDialogRequest& request, Done done) {
    if (Show) {
        Show(request, std::move(done));
        return;
    }
    if (OpenWithDialogManager(request, done)) return;
    Log::Warning("No dialog manager to show \"{}\"", request.title);
}

}  // namespace kerbside
