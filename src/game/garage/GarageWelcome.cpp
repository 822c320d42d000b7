/*
 * Offers a featured car in a dialog at scene start and, if the player accepts, opens the garage on
 * it. OnStart takes the dialog from the same object, ShowPopUp shows it, and the dialog's callback
 * leads through DoneCallback to ShowGarage. ShowPopUp and ShowGarage are also registered by name,
 * so either can run without the steps before it.
 */
#include "game/garage/GarageWelcome.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/garage/BaseGarage.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view ShownKey = "FTUE_GarageWelcome";  // present once the welcome has been shown

}  // namespace

void ShowGarageWelcomeScreen::Describe(Type<ShowGarageWelcomeScreen>& type) {
    type.Field("CarToShow", &ShowGarageWelcomeScreen::CarToShow)
        .Method("ShowPopUp", &ShowGarageWelcomeScreen::ShowPopUp)
        .Method("ShowGarage", &ShowGarageWelcomeScreen::ShowGarage);
}

void ShowGarageWelcomeScreen::OnCreate() { instance = this; }

void ShowGarageWelcomeScreen::OnStart() {
    _popup = Get<DialogInstance>();
    ShowPopUp();
}

void ShowGarageWelcomeScreen::ShowPopUp() {
    // Without a dialog the key stays unwritten, so a later start can still show the welcome.
    if (Prefs::Has(ShownKey) || !_popup) return;
    Log::Info("Show Garage Welcome Screen-----------");
    const Ref<ShowGarageWelcomeScreen> self = this;
    _popup->Show({.doneCallback =
                      [self](DialogInstance& dialog) {
                          // An answer that comes once the component is gone is dropped.
                          if (self) self->DoneCallback(dialog);
                      },
                  .dialogButtons = DialogInstance::DialogButtonsType::Custom});
    // Written as the dialog opens, not when it is answered, so quitting with it still open also
    // counts as shown.
    Prefs::SetInt(ShownKey, 1);
    Prefs::Save();
}

void ShowGarageWelcomeScreen::DoneCallback(DialogInstance& dialog) {
    switch (dialog.DialogResult) {
        case DialogInstance::DialogResultType::Ok: ShowGarage(); return;
        case DialogInstance::DialogResultType::Cancel: LogEvent("update_game_popup", {{"tap", "close"}}, false); return;
        default: return;
    }
}

void ShowGarageWelcomeScreen::ShowGarage() {
    LogEvent("garage_welcome_popup", {{"tap", "show"}});
    // The current car must be read before the next line overwrites it, or the player's own car
    // would be lost.
    VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    VeskGameConstants::CurrentCar.Set(CarToShow);
    // Welcomed inside the garage, it turns to the car at once: loading the garage again would count as leaving it,
    // which hands back the player's own car.
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        garage->ShowCurrentCar();
        return;
    }
    GameManager::LoadSceneWithTransitions("Garage");
}

}  // namespace kerbside
