/*
 * Puts the name of the missing currency into a dialog, reports the player's answer and leads on to
 * the shop. Show stores the currency, and both the report and the jump to the shop read it later,
 * so Show has to come first. The answer arrives either as the dialog's own result in Done or
 * through OpenShopMenu, which scene files can call. A second, smaller component reports the
 * closing of a popup.
 */
#include "game/rewards/NotEnoughCurrency.h"

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/results/GameOverPanel.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ShowNotEnoughCurrencyPopUp::Describe(Type<ShowNotEnoughCurrencyPopUp>& type) {
    type.Field("NotEnoughTitle", &ShowNotEnoughCurrencyPopUp::NotEnoughTitle)
        .Field("MessageText", &ShowNotEnoughCurrencyPopUp::MessageText)
        .Field("CoinsImage", &ShowNotEnoughCurrencyPopUp::CoinsImage)
        .Field("KeysImage", &ShowNotEnoughCurrencyPopUp::KeysImage)
        .Field("BlueprintImage", &ShowNotEnoughCurrencyPopUp::BlueprintImage)
        .Field("Item_Type", &ShowNotEnoughCurrencyPopUp::Item_Type)
        .Method("ShowCoins", &ShowNotEnoughCurrencyPopUp::ShowCoins)
        .Method("ShowBlueprints", &ShowNotEnoughCurrencyPopUp::ShowBlueprints)
        .Method("OpenShopMenu", &ShowNotEnoughCurrencyPopUp::OpenShopMenu)
        .Method("HidePopup", &ShowNotEnoughCurrencyPopUp::HidePopup);
}

// The dialog sits on the same object; without one, Show still switches the pictures but opens
// nothing.
void ShowNotEnoughCurrencyPopUp::GameSetup() { _popup = Get<DialogInstance>(); }

void ShowNotEnoughCurrencyPopUp::Show(StorePreference currency) {
    CurrencyType = currency;
    // A currency other than these two leaves both pictures hidden.
    SetActive(CoinsImage, currency == StorePreference::COINS);
    SetActive(BlueprintImage, currency == StorePreference::BLUEPRINTS);
    // The text key comes from the enumerator's name, so renaming one changes the key that is
    // looked up. A key without a text is shown as it stands.
    const std::string key = "Store." + std::string(EnumName(currency));
    const std::string name = GlobalLocalisation::GetText(key).value_or(key);
    const FormatArg arguments[] = {name};
    if (!_popup) return;
    // The dialog is kept on closing, because this one instance serves later calls of Show too.
    _popup->Show({.title = NotEnoughTitle.FormatValue(arguments),
                  .text = MessageText.FormatValue(arguments),
                  .doneCallback = [this](DialogInstance& dialog) { Done(dialog); },
                  .destroyOnClose = false,
                  .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

void ShowNotEnoughCurrencyPopUp::LogChoice(const std::string& action) const {
    LogEvent("not_enough_popup_shown", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                        {"level", VeskGameConstants::CurrentLevelNumber()},
                                        {"popup_shown", ToLower(EnumName(CurrencyType))},
                                        {"type", Item_Type},
                                        {"Action", action}});
}

void ShowNotEnoughCurrencyPopUp::GoToShop() {
    // Stored before either way out, so that the shop can open at the currency that was missing.
    VeskGameConstants::_storepreference = CurrencyType;
    if (GameOverPanel::instance) {
        // Over the end screen the shop is laid on top; the check keeps a second tap from stacking
        // another copy.
        if (!Scenes::IsLoaded("Shop_Menu")) Scenes::Load("Shop_Menu", LoadMode::Additive);
        return;
    }
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Shop_Menu);
    Scenes::Load("Menu");
}

// A result other than Yes or No is neither reported nor followed.
void ShowNotEnoughCurrencyPopUp::Done(DialogInstance& dialog) {
    if (dialog.DialogResult == DialogInstance::DialogResultType::Yes) {
        LogChoice("get_now");
        GoToShop();
    } else if (dialog.DialogResult == DialogInstance::DialogResultType::No) {
        LogChoice("later");
    }
}

void ShowNotEnoughCurrencyPopUp::OpenShopMenu() {
    LogChoice("get_now");
    GoToShop();
    // The end screen stays loaded beneath the shop, so the popup has to be closed by hand, one
    // second later. Without an end screen GoToShop loads the menu instead.
    if (GameOverPanel::instance) Delay("HidePopup", 1, [this] { HidePopup(); });
}

void ShowNotEnoughCurrencyPopUp::HidePopup() {
    // The popup may already have been closed during the delay, hence the check.
    if (_popup && _popup->IsShown()) _popup->DoneFinished();
}

void NotEnoughCoinsCloseEvents::Describe(Type<NotEnoughCoinsCloseEvents>& type) {
    type.Field("eventname", &NotEnoughCoinsCloseEvents::eventname)
        .Field("source", &NotEnoughCoinsCloseEvents::source)
        .Field("type", &NotEnoughCoinsCloseEvents::type)
        .Method("CloseEvents", &NotEnoughCoinsCloseEvents::CloseEvents);
}

void NotEnoughCoinsCloseEvents::CloseEvents() {
    LogEvent(eventname, {{"content_name", VeskGameConstants::ChapterPlayed()},
                         {"level", VeskGameConstants::CurrentLevelNumber()},
                         {"action", "close"},
                         {"source", source},
                         {"type", type}});
}

}  // namespace kerbside
