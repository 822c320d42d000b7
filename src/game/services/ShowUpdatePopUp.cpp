#include "game/services/ShowUpdatePopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/scene/Object.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr int MostShows = 3;  ///< over the installation's life

}  // namespace

std::string ShowUpdatePopUp::StorePage() {
    const Node& package = Installation::Setting("packageId");
    if (!package.IsString() || package.AsString().empty()) return {};
    return "market://details?id=" + package.AsString() + "&referrer=utm_source%3Dupdate_popup";
}

void ShowUpdatePopUp::OnStart() {
    popup = Owner().Get<DialogInstance>();
    if (VeskGameConstants::MainMenuState() != MENUSTATE::Shop_Menu) ShowPopUp();
}

void ShowUpdatePopUp::ShowPopUp() {
    if (VeskGameConstants::ApplicationVersion() >= VeskGameConstants::LatestAppVersion()) return;
    if (VeskGameConstants::TimesUpdatePopupShown() >= MostShows) return;
    if (!popup || StorePage().empty()) return;
    popup->Show({.doneCallback =
                     [self = Ref<ShowUpdatePopUp>(this)](DialogInstance& dialog) {
                         if (self) self->DoneCallback(dialog);
                     },
                 .dialogButtons = DialogInstance::DialogButtonsType::Custom});
    VeskFirebaseHelper::LogFireBaseEvent("display_update", "action", "shown", false);
    VeskGameConstants::TimesUpdatePopupShown.Set(VeskGameConstants::TimesUpdatePopupShown() + 1);
    Log::Info("UPDATE POPUP {}", VeskGameConstants::TimesUpdatePopupShown());
}

void ShowUpdatePopUp::DoneCallback(DialogInstance& dialog) {
    switch (dialog.DialogResult) {
        case DialogInstance::DialogResultType::Ok:
            VeskFirebaseHelper::LogFireBaseEvent("display_update", "action", "update_now", false);
            Links::Open(StorePage());
            break;
        case DialogInstance::DialogResultType::Cancel:
            VeskFirebaseHelper::LogFireBaseEvent("display_update", "action", "later", true);
            break;
        default: break;
    }
}

}  // namespace kerbside
