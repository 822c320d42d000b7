/*
 * Switches the menu between state scenes and holds the buttons that lead into it. The stored
 * MainMenuState is the hand-over point: OpenMenuState and OnButtonClickMoreGames write it and load
 * "Menu", whose MenuBottomToggle reads it on creation. LoadMenu then swaps the scene, updates the
 * game mode and lets SelectWorldOfMode bring the current world and levels into line. The remaining
 * buttons act on their own, adding a scene or opening a page.
 */
#include "game/shell/MenuStates.h"

#include <algorithm>

#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LoadDynamicData.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/EnumHelper.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr float LevelDataDelay = 1;  // s after the menu opens
constexpr std::string_view ServicesScene = "MainScene";

// The value is used as a position in the list of states, so the enum has to count up from 0
// without gaps. A value outside the list, such as -2, falls back to Academy_Menu.
MENUSTATE StateOf(int value) {
    const std::vector<MENUSTATE> states = EnumValues<MENUSTATE>();
    return value >= 0 && value < static_cast<int>(states.size()) ? states[value] : MENUSTATE::Academy_Menu;
}

}  // namespace

void MenuBottomToggle::Describe(Type<MenuBottomToggle>& type) {
    type.Field("MenuButtons", &MenuBottomToggle::MenuButtons)
        .Method("LoadMenu", &MenuBottomToggle::LoadMenu)
        .Method("UpdateLevelData", &MenuBottomToggle::UpdateLevelData);
}

void MenuBottomToggle::OnCreate() {
    instance = this;
    // Coming from the services scene, the menu opens on Academy_Menu whatever state was stored
    // before.
    if (Vesk::PreviousScene() == ServicesScene) Vesk::MainMenuState.Set(MENUSTATE::Academy_Menu);
    const MENUSTATE stored = Vesk::MainMenuState();
    currentLoadedMenuScene = EnumName(stored);
    if (!MenuButtons) MenuButtons = Get<SegmentedControl>();
    if (MenuButtons) {
        // A control already on the right segment has no change to make, so LoadMenu is called
        // directly; otherwise this method only moves the selection.
        if (MenuButtons->SelectedIndex() == static_cast<int>(stored)) {
            LoadMenu(static_cast<int>(stored));
        } else {
            MenuButtons->SetSelectedIndex(static_cast<int>(stored));
        }
    }
    Delay("UpdateLevelData", LevelDataDelay, [this] { UpdateLevelData(); });
}

void MenuBottomToggle::UpdateLevelData() {
    Vesk::isLevelDynamicDataLoaded = false;
    if (LoadDynamicData::dynamicData) LoadDynamicData::dynamicData->LoadLevelData();
}

bool MenuBottomToggle::isSceneLoaded(std::string_view name) { return Scenes::IsLoaded(name); }

void MenuBottomToggle::LoadMenu(int menu) {
    const MENUSTATE stored = Vesk::MainMenuState();
    const MENUSTATE wanted = menu == -1 ? stored : StateOf(menu);
    const std::string wantedScene = EnumName(wanted);
    // Both tests are needed: currentLoadedMenuScene survives a reload of "Menu" while the scene it
    // names may be gone. The stored state would not do for the comparison, since Rewards puts it
    // back to the previous one.
    if (isSceneLoaded(currentLoadedMenuScene) && currentLoadedMenuScene == wantedScene) return;
    if (!currentLoadedMenuScene.empty() && isSceneLoaded(currentLoadedMenuScene))
        Scenes::Unload(currentLoadedMenuScene);
    prevMenuState = static_cast<int>(stored);
    Vesk::MainMenuState.Set(wanted);
    Scenes::Load(wantedScene, LoadMode::Additive);
    currentLoadedMenuScene = wantedScene;
    switch (wanted) {
        case MENUSTATE::Rewards:
            // Rewards is not kept as the menu's state: opened from FreeDrive_Menu, it leaves
            // FreeDrive_Menu stored, so that reopening the menu can return there.
            Vesk::MainMenuState.Set(StateOf(prevMenuState));
            Vesk::rewardsystemClickedFrom = "home";
            break;
        case MENUSTATE::FreeDrive_Menu: {
            Vesk::gameMode.Set(GameMode::Open_World);
            if (!Prefs::Has("FTUE_chapter_select")) Prefs::SetString("FTUE_chapter_select", "oneTime");
            const bool unlocked = Prefs::GetInt(std::string(Vesk::KEY_ISCHAPTERUNLOCKED) + "Open_World", 0) == 1;
            VeskFirebaseHelper::LogFireBaseEvent("select_content", "content_name", "freedrive", false);
            VeskFirebaseHelper::LogFireBaseEvent("select_content", "chapter_state", unlocked ? "unlocked" : "locked",
                                                 true);
            break;
        }
        case MENUSTATE::Academy_Menu: Vesk::gameMode.Set(GameMode::Academy); break;
        default: break;
    }
    SelectWorldOfMode();
}

void MenuBottomToggle::SelectWorldOfMode() {
    if (!GameManager::IsActive()) return;
    GameManager& game = *GameManager::Instance;
    // World numbers are one above the mode's value, so mode 0 selects world 1. A missing world
    // leaves both the selection and the levels unchanged.
    const int number = static_cast<int>(Vesk::gameMode()) + 1;
    World* world = game.Worlds().GetItem(number);
    if (!world) return;
    game.Worlds().SetSelected(number);
    game.SetLevels(world->SharedLevels());
}

void OpenMenuState::Describe(Type<OpenMenuState>& type) {
    type.Field("menu", &OpenMenuState::menu)
        .Field("button", &OpenMenuState::button)
        .Method("LoadMenuState", &OpenMenuState::LoadMenuState);
}

void OpenMenuState::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->OnClick().AddListener(this, &OpenMenuState::LoadMenuState);
}

void OpenMenuState::LoadMenuState() {
    // Has to precede the load, because the new MenuBottomToggle reads the stored state when it is
    // created.
    Vesk::MainMenuState.Set(menu);
    Scenes::Load("Menu");
}

void OnButtonClickMoreGames::Describe(Type<OnButtonClickMoreGames>& type) { type.Extends<OnButtonClick>(); }

void OnButtonClickMoreGames::OnClick() {
    Vesk::MainMenuState.Set(MENUSTATE::MoreGames_Menu);
    Scenes::Load("Menu");
}

void OnButtonClickLoadSceneAdditive::Describe(Type<OnButtonClickLoadSceneAdditive>& type) {
    type.Extends<OnButtonClick>().Field("SceneName", &OnButtonClickLoadSceneAdditive::SceneName);
}

void OnButtonClickLoadSceneAdditive::OnClick() {
    if (!SceneName.empty() && !Scenes::IsLoaded(SceneName)) Scenes::Load(SceneName, LoadMode::Additive);
}

void OnButtonClickPrivacyPolicy::Describe(Type<OnButtonClickPrivacyPolicy>& type) { type.Extends<OnButtonClick>(); }

void OnButtonClickPrivacyPolicy::OnClick() {
    if (!Network::IsReachable()) {
        Vesk::ShowNoInternetPopup();
        return;
    }
    const Node& address = Installation::Setting("privacyPolicyUrl");
    // A setting that is not a string is passed over, and the tap then does nothing.
    if (address.IsString()) Links::Open(address.AsString());
}

}  // namespace kerbside
