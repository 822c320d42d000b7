#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shell/BackKey.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Button;
class ScrollRect;
class SegmentedControl;
class Text;

/// The shop ("Shop_Menu", a menu state, or on top of an end screen): three sections side by side in one horizontal
/// scroll, car packs, coins and blueprints, with a segmented control that jumps to one and follows the scroll. The
/// tiles show what the game has and lead there; they sit outside the section panels, which are only lit and unlit.
class ShopMenu : public Component {
public:
    static void Describe(Type<ShopMenu>& type);

    static inline Ref<ShopMenu> instance;
    static constexpr std::string_view FirstVisitKey = "ftue_open_store";

    void SetShopPanel(int index);
    void ScrollToThisPack(int index);
    void ShowTHisSegment(int index);
    void CheckForScrollPosAndSetPanel();
    int ShopIndex() const { return shopIndex; }

    Ref<Object> CarPackPanel, CoinsPanel, KeysPanel, BlueprintPanel;
    Ref<SegmentedControl> ShopControl;
    Ref<ScrollRect> scrollRect;
    /// The scroll position (0..1 across) where each section starts, by section.
    std::vector<float> packNormializedPosInScrollRect{0, 0.5f, 1};
    /// The positions up to which the first and the second section count as shown.
    std::vector<float> packNormializedPosInScrollRectContinousScroll{0.25f, 0.75f};
    /// Marks lit for the section shown, by section.
    std::vector<Ref<Object>> packSegments;
    /// Covers what lies below when the shop is not a menu state.
    Ref<Object> overlayBackdrop;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    int shopIndex = 0;
};

/// A button that opens the shop at its section, from wherever it is.
class OpenShop : public Component {
public:
    static void Describe(Type<OpenShop>& type);
    void LoadShopState();

    StorePreference storepreference = StorePreference::CARPACKS;

private:
    void OnCreate() override;

    Ref<Button> button;
};

/// Back in the shop: closes a listed popup or the no-internet popup, then returns to the menu state of the game
/// mode, the garage or settings, or unloads the shop from over an end screen.
class ShopBackButtonFunction : public BackButtonFunction {
public:
    static void Describe(Type<ShopBackButtonFunction>& type);
    void GoBack() override;
};

/// The older shop ("Store", on top of the garage): two sections chosen by `storepreference`.
class Store : public Component {
public:
    static void Describe(Type<Store>& type);

    static inline Ref<Store> store;

    void GarageBtn();
    void SettingsBtn();
    /// The section buttons show their section; a shown button that did nothing would puzzle the player.
    void OpenCoinsTab() { ShowSection(StorePreference::COINS); }
    void OpenCarsTab() { ShowSection(StorePreference::CARPACKS); }
    void Close();

    Ref<Object> CoinsPanel, CarsPanel;
    Ref<Button> CoinButton, CarsButton;

private:
    void OnEnable() override;
    void OnStart() override;
    void ShowSection(StorePreference section);
};

/// A car-pack tile of the shop: how many cars of its category the player owns, and a way to the garage to see them.
class ShopCarPack : public Component {
public:
    static void Describe(Type<ShopCarPack>& type);
    void OpenGarage();

    VehicleCategory category = VehicleCategory::SUV;
    Ref<Text> countText;

private:
    void OnStart() override;
};

/// Leads to a menu state: in the menu by its bar, elsewhere by loading the menu in that state.
class MenuStateLink : public Component {
public:
    static void Describe(Type<MenuStateLink>& type);
    void Open();

    MENUSTATE menu = MENUSTATE::Academy_Menu;
};

}  // namespace kerbside
