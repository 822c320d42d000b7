/*
 * Runs the shop screen, the buttons that lead into and out of it, and the older two-tab store.
 * OpenShop stores the wanted section in VeskGameConstants::_storepreference before it touches any
 * scene; ShopMenu::OnStart reads it there and jumps through SetShopPanel. From then on OnFrame
 * derives the marked section from the scroll position, so a jump and a drag by hand end in the
 * same marking. The navigation code takes a menu bar it can find as the sign of being in the menu,
 * and otherwise goes by the active scene.
 */
#include "game/rewards/ShopMenu.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/results/ResultEvents.h"
#include "game/rewards/MenuBarCover.h"
#include "game/rewards/RewardInterface.h"
#include "game/services/VeskAdHelper.h"
#include "game/shell/MenuStates.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

// Menu states double as segment indices of the menu bar, so the bar's segments must keep the order
// of MENUSTATE.
constexpr int ShopSegment = static_cast<int>(MENUSTATE::Shop_Menu);

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null when there is no bottom toggle or it has no bar; callers then take their route for outside
// the menu.
SegmentedControl* MenuBar() {
    return MenuBottomToggle::instance ? MenuBottomToggle::instance->MenuButtons.Get() : nullptr;
}

MENUSTATE ModeMenuState() {
    return VeskGameConstants::gameMode() == GameMode::Open_World ? MENUSTATE::FreeDrive_Menu : MENUSTATE::Academy_Menu;
}

// Does nothing while no shop is open. That loses nothing for OpenShop, since a shop that starts
// later reads the stored preference itself.
void SelectSection(StorePreference section, std::string_view log) {
    if (!ShopMenu::instance || !ShopMenu::instance->ShopControl) return;
    Log::Info("{}", log);
    ShopMenu::instance->ShopControl->SetSelectedIndex(static_cast<int>(section));
}

}  // namespace

void ShopMenu::Describe(Type<ShopMenu>& type) {
    type.Field("CarPackPanel", &ShopMenu::CarPackPanel)
        .Field("CoinsPanel", &ShopMenu::CoinsPanel)
        .Field("KeysPanel", &ShopMenu::KeysPanel)
        .Field("BlueprintPanel", &ShopMenu::BlueprintPanel)
        .Field("ShopControl", &ShopMenu::ShopControl)
        .Field("scrollRect", &ShopMenu::scrollRect)
        .Field("packNormializedPosInScrollRect", &ShopMenu::packNormializedPosInScrollRect)
        .Field("packNormializedPosInScrollRectContinousScroll",
               &ShopMenu::packNormializedPosInScrollRectContinousScroll)
        .Field("packSegments", &ShopMenu::packSegments)
        .Field("overlayBackdrop", &ShopMenu::overlayBackdrop)
        .Method("SetShopPanel", &ShopMenu::SetShopPanel)
        .Method("ScrollToThisPack", &ShopMenu::ScrollToThisPack)
        .Method("ShowTHisSegment", &ShopMenu::ShowTHisSegment);
}

void ShopMenu::OnCreate() {
    instance = this;
    // Decided once, at creation: without the menu's bottom toggle the shop lies over another
    // screen and needs the backdrop.
    SetActive(overlayBackdrop, !MenuBottomToggle::instance);
}

void ShopMenu::OnEnable() {
    MenuBarCover::Hide();
    VeskAdHelper::ToggleBanner(false);
}

void ShopMenu::OnDisable() {
    MenuBarCover::Show();
    // The banner comes back only over these end screens; elsewhere it stays as OnEnable left it.
    const std::string& scene = VeskGameConstants::CurrentScene();
    if (scene == "GameOver" || scene == "InterimScreen" || scene == "RaceResults" || scene == "RaceEnd")
        VeskAdHelper::ToggleBanner(true);
    // Remembers the section for the next opening. shopIndex changes only in SetShopPanel, so this
    // is the section last jumped to, not one reached by scrolling.
    VeskGameConstants::_storepreference = static_cast<StorePreference>(shopIndex);
}

void ShopMenu::OnStart() {
    // The stored key makes the first-visit event go out once, not at every opening.
    if (!Prefs::Has(FirstVisitKey)) {
        LogEvent("display_ftue_store", {{"action", "shown"}}, false);
        Prefs::SetInt(FirstVisitKey, 1);
    }
    const int section = static_cast<int>(VeskGameConstants::_storepreference);
    // Choosing the section the control already shows raises nothing, so the shop is set up here as well.
    if (ShopControl && ShopControl->SelectedIndex() != section)
        ShopControl->SetSelectedIndex(section);
    else
        SetShopPanel(section);
}

void ShopMenu::OnFrame() { CheckForScrollPosAndSetPanel(); }

// Turns the scroll position into a section every frame. With the default limits 0.25 and 0.75, a
// position of 0.25 still counts as section 0, 0.6 as section 1 and 0.9 as section 2. With fewer
// than two limits the marking is left alone.
void ShopMenu::CheckForScrollPosAndSetPanel() {
    if (!scrollRect || packNormializedPosInScrollRectContinousScroll.size() < 2) return;
    const float at = scrollRect->NormalizedPosition(0);
    int section = 2;
    if (at <= packNormializedPosInScrollRectContinousScroll[0]) {
        section = 0;
    } else if (at <= packNormializedPosInScrollRectContinousScroll[1]) {
        section = 1;
    }
    SetActive(CarPackPanel, section == 0);
    SetActive(CoinsPanel, section == 1);
    // The blueprint section has no panel of its own: its tiles stand outside it.
    SetActive(BlueprintPanel, false);
    ShowTHisSegment(section);
}

void ShopMenu::ShowTHisSegment(int index) {
    for (size_t at = 0; at < packSegments.size(); ++at) SetActive(packSegments[at], static_cast<int>(at) == index);
    // The control is moved without notifying, because a notification would count as a choice by
    // the player and jump the scroll to the section's start in the middle of a drag.
    if (ShopControl && ShopControl->SelectedIndex() != index) ShopControl->SetSelectedIndexWithoutNotify(index);
}

// A negative index darkens the panels but keeps the scroll position and shopIndex; an index past
// the last position changes nothing.
void ShopMenu::SetShopPanel(int index) {
    if (index < 0) {
        SetActive(CarPackPanel, false);
        SetActive(CoinsPanel, false);
        SetActive(BlueprintPanel, false);
        return;
    }
    if (index >= static_cast<int>(packNormializedPosInScrollRect.size())) return;
    SetActive(CarPackPanel, index == 0);
    SetActive(CoinsPanel, index == 1);
    SetActive(BlueprintPanel, index == 2);
    ScrollToThisPack(index);
    shopIndex = index;
}

void ShopMenu::ScrollToThisPack(int index) {
    if (!scrollRect || index < 0 || index >= static_cast<int>(packNormializedPosInScrollRect.size())) return;
    // Stops any fling still running, which would otherwise carry the view on past the section.
    scrollRect->SetVelocity({0, 0});
    // Each start position has to fall within its own section's limits, as 0, 0.5 and 1 do with
    // 0.25 and 0.75; otherwise the next frame would mark a different section from the one chosen.
    scrollRect->SetNormalizedPosition(0, packNormializedPosInScrollRect[static_cast<size_t>(index)]);
}

void OpenShop::Describe(Type<OpenShop>& type) {
    type.Field("storepreference", &OpenShop::storepreference).Method("LoadShopState", &OpenShop::LoadShopState);
}

void OpenShop::OnCreate() {
    button = Get<Button>();
    if (button) button->OnClick().AddListener(this, &OpenShop::LoadShopState);
}

void OpenShop::LoadShopState() {
    // Stored before any branch, as a shop created by the steps below picks its section from here.
    VeskGameConstants::_storepreference = storepreference;
    // With a gift screen present the menu is loaded afresh in its shop state, whatever scene lies
    // below.
    if (RewardInterface::instance) {
        VeskGameConstants::MainMenuState.Set(MENUSTATE::Shop_Menu);
        Scenes::Load("Menu");
        return;
    }
    // In the menu the bar is switched first, so that the shop can be there by the time its section
    // is selected.
    if (SegmentedControl* bar = MenuBar()) {
        bar->SetSelectedIndex(ShopSegment);
        Log::Info(" In Menu changing to shop");
        SelectSection(storepreference, " changing shop pref");
        return;
    }
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Shop_Menu);
    if (ShopMenu::instance) return SelectSection(storepreference, " In shop changing pref");
    const std::string scene = Scenes::ActiveName();
    // Over other scenes the shop is added on top and they stay loaded; from these two the menu
    // replaces them.
    if (scene != "Settings" && scene != "Profile") {
        Scenes::Load("Shop_Menu", LoadMode::Additive);
        return;
    }
    Scenes::Load("Menu");
}

void ShopBackButtonFunction::Describe(Type<ShopBackButtonFunction>& type) { type.Extends<BackButtonFunction>(); }

void ShopBackButtonFunction::GoBack() {
    Log::Info("This Scnene {}", Scenes::ActiveName());
    Log::Info("shop back button ");
    // An open popup uses up the press, so the shop itself closes only on the next one.
    if (CloseFirstPopup() || CloseNoInternetPopup()) return;
    const MENUSTATE state = ModeMenuState();
    if (SegmentedControl* bar = MenuBar()) {
        VeskGameConstants::MainMenuState.Set(state);
        bar->SetSelectedIndex(static_cast<int>(state));
        return;
    }
    const std::string scene = Scenes::ActiveName();
    // These scenes are loaded again under their own name instead of just dropping the shop, and
    // the menu state is set for the next visit to the menu.
    if (scene == "Garage" || scene == "Settings") {
        VeskGameConstants::MainMenuState.Set(state);
        Scenes::Load(scene);
        return;
    }
    Scenes::Unload("Shop_Menu");
}

void Store::Describe(Type<Store>& type) {
    type.Field("CoinsPanel", &Store::CoinsPanel)
        .Field("CarsPanel", &Store::CarsPanel)
        .Field("CoinButton", &Store::CoinButton)
        .Field("CarsButton", &Store::CarsButton)
        .Method("GarageBtn", &Store::GarageBtn)
        .Method("SettingsBtn", &Store::SettingsBtn)
        .Method("OpenCoinsTab", &Store::OpenCoinsTab)
        .Method("OpenCarsTab", &Store::OpenCarsTab)
        .Method("Close", &Store::Close);
}

void Store::OnEnable() {
    // The first store enabled keeps the reference while it is held; a later one does not take it
    // over.
    if (!store) store = this;
    VeskAdHelper::ToggleBanner(false);
}

void Store::OnStart() {
    VeskAdHelper::ToggleBanner(false);
    ShowSection(VeskGameConstants::_storepreference);
}

// The button of the shown section is disabled, and each panel then follows its button's state. A
// section whose button is missing therefore stays dark, and a preference other than these two
// shows neither panel.
void Store::ShowSection(StorePreference section) {
    if (CoinButton) CoinButton->SetInteractable(section != StorePreference::COINS);
    if (CarsButton) CarsButton->SetInteractable(section != StorePreference::CARPACKS);
    SetActive(CoinsPanel, CoinButton && !CoinButton->Interactable());
    SetActive(CarsPanel, CarsButton && !CarsButton->Interactable());
}

void Store::GarageBtn() { Scenes::Load("Garage"); }

void Store::Close() { Scenes::Unload("Store"); }

void Store::SettingsBtn() { Scenes::Load("Settings", LoadMode::Additive); }

void ShopCarPack::Describe(Type<ShopCarPack>& type) {
    type.Field("category", &ShopCarPack::category)
        .Field("countText", &ShopCarPack::countText)
        .Method("OpenGarage", &ShopCarPack::OpenGarage);
}

// Counts once, at start, so a car unlocked while the tile is up does not change the text. Three
// unlocked cars out of eight read "3/8".
void ShopCarPack::OnStart() {
    if (!countText || !CarDynamicData::carDynamicData) return;
    const std::vector<_SortedCarsPerCategory>& lists = CarDynamicData::carDynamicData->SortedCategoryCars;
    // The category is used directly as an index, so the sorted lists must keep the order of
    // VehicleCategory; a category without a list leaves the text as it was.
    const size_t at = static_cast<size_t>(category);
    if (at >= lists.size()) return;
    int owned = 0;
    for (const _DynamicCarProperties& car : lists[at]._SortedCarsList)
        if (VeskGameConstants::IsCarUnlocked(car._CarName)) ++owned;
    countText->SetText(fmt::format("{}/{}", owned, lists[at]._SortedCarsList.size()));
}

// Everything the garage is to find has to be set before the scene load at the end.
void ShopCarPack::OpenGarage() {
    VeskGameConstants::CurrentCarCategory.Set(std::string(EnumName(category)));
    // The garage keeps the stored category, in place of the current car's, when this marker is set.
    VeskGameConstants::CarUnlockBlip.Set(true);
    VeskGameConstants::garageSource = "shop";
    Scenes::Load("Garage");
}

void MenuStateLink::Describe(Type<MenuStateLink>& type) {
    type.Field("menu", &MenuStateLink::menu).Method("Open", &MenuStateLink::Open);
}

// The state is stored first, so that a freshly loaded menu can open in it; where a bar exists,
// selecting its segment is enough and no scene is loaded.
void MenuStateLink::Open() {
    VeskGameConstants::MainMenuState.Set(menu);
    if (SegmentedControl* bar = MenuBar()) {
        bar->SetSelectedIndex(static_cast<int>(menu));
        return;
    }
    Scenes::Load("Menu");
}

}  // namespace kerbside
