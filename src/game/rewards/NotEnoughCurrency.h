#pragma once

#include <string>

#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/Singleton.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class DialogInstance;

/// The shared "not enough coins (or blueprints)" dialog: it names the currency and offers the shop at that section,
/// over the end screen when one is loaded, else from the menu. Callers set `Item_Type`, what was being bought, then
/// call `Show`. One per scene, on the object of its dialog.
class ShowNotEnoughCurrencyPopUp : public Singleton<ShowNotEnoughCurrencyPopUp> {
public:
    static void Describe(Type<ShowNotEnoughCurrencyPopUp>& type);

    virtual void Show(StorePreference currency);
    void ShowCoins() { Show(StorePreference::COINS); }
    void ShowBlueprints() { Show(StorePreference::BLUEPRINTS); }
    void OpenShopMenu();
    void HidePopup();

    /// Each with one placeholder, the currency's name.
    LocalisableText NotEnoughTitle, MessageText;
    StorePreference CurrencyType = StorePreference::COINS;
    Ref<Object> CoinsImage, KeysImage, BlueprintImage;
    std::string Item_Type;

protected:
    void GameSetup() override;

private:
    void Done(DialogInstance& dialog);
    void LogChoice(const std::string& action) const;
    void GoToShop();

    Ref<DialogInstance> _popup;
};

/// Reports the closing of a popup, as the scene names it.
class NotEnoughCoinsCloseEvents : public Component {
public:
    static void Describe(Type<NotEnoughCoinsCloseEvents>& type);
    void CloseEvents();

    std::string eventname, source, type;
};

}  // namespace kerbside
