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
    DialogInstance& dialog =
        DialogManager::Instance->Create(nullptr, "", request.contentPrefab, "", 1, request.contentAnimatorController);
    DialogInstance::ShowArguments show;
    show.title = request.title;
    show.text = request.text1;
    show.text2 = request.text2;
    show.sprite = request.sprite;
    show.destroyOnClose = true;
    show.dialogButtons = ButtonsOf(request.buttons);
    if (done) {
        show.doneCallback = [done = std::move(done)](DialogInstance& closed) {
            done(static_cast<DialogResult>(closed.DialogResult));
        };
    }
    dialog.Show(std::move(show));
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
