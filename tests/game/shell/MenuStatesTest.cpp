/*
 * Checks which menu scene lies over the base scene, and what choosing one does to the stored
 * state, the game mode and the selected world. A tab change calls MenuBottomToggle.LoadMenu with
 * the new index, which loads the scene of that state in place of the one before it. The tests run
 * a frame after a choice before they read the loaded names.
 */
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/shell/MenuStates.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class MenuStatesTest : public SceneTest {
protected:
    void OpenMenu(std::string_view from) {
        // Set before the build, because the bar decides from the previous scene, as it starts,
        // between the academy and the stored state.
        Vesk::SetPreviousScene(std::string(from));
        for (std::string_view state :
             {"Academy_Menu", "FreeDrive_Menu", "Rewards", "Shop_Menu", "MoreGames_Menu", "Setings"}) {
            Provide("scenes/" + std::string(state), fmt::format("- {{name: {}}}", state));
        }
        // World 1 holds levels 1 to 3 and world 2 levels 4 and 5. The tab index is passed on as
        // the number of the state, so the order of the tabs matters.
        Build(R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{Min: 1, Max: 3}, {Min: 4, Max: 5}]}}
- name: Tabs
  SegmentedControl: {onValueChanged: [{target: /Bar, call: MenuBottomToggle.LoadMenu}]}
  children:
    - {name: A, UiRect: {}, Segment: {}}
    - {name: B, UiRect: {}, Segment: {}}
    - {name: C, UiRect: {}, Segment: {}}
    - {name: D, UiRect: {}, Segment: {}}
    - {name: E, UiRect: {}, Segment: {}}
    - {name: F, UiRect: {}, Segment: {}}
- {name: Bar, MenuBottomToggle: {MenuButtons: /Tabs}}
)");
        Step();
    }
    MenuBottomToggle& Bar() { return *MenuBottomToggle::instance; }
    SegmentedControl& Tabs() { return The<SegmentedControl>("Tabs"); }
};

TEST_F(MenuStatesTest, FromTheStartUpTheAcademyOpensWhateverWasStored) {
    Vesk::MainMenuState.Set(MENUSTATE::Shop_Menu);
    OpenMenu("MainScene");
    // Test1 is the scene that Build fills; it stays loaded below the menu state.
    EXPECT_EQ(Scenes::LoadedNames(), (std::vector<std::string>{"Test1", "Academy_Menu"}));
    EXPECT_EQ(Tabs().SelectedIndex(), 0);
}

TEST_F(MenuStatesTest, FromElsewhereTheStoredStateReopens) {
    Vesk::MainMenuState.Set(MENUSTATE::Shop_Menu);
    OpenMenu("GameOver");
    EXPECT_TRUE(Scenes::IsLoaded("Shop_Menu"));
    EXPECT_EQ(Tabs().SelectedIndex(), 3);
}

TEST_F(MenuStatesTest, EachTabKeepsOneStateOnTopAndSwitchesModeAndWorld) {
    OpenMenu("MainScene");
    Tabs().SetSelectedIndex(1);
    Step();
    EXPECT_EQ(Scenes::LoadedNames(), (std::vector<std::string>{"Test1", "FreeDrive_Menu"}));
    EXPECT_EQ(Vesk::gameMode(), GameMode::Open_World);
    // Free drive selects world 2 and the academy world 1, and the levels shared by the game follow
    // the selected world.
    EXPECT_EQ(GameManager::Instance->Worlds().Selected()->Number, 2);
    EXPECT_EQ(GameManager::Instance->SharedLevels(), GameManager::Instance->Worlds().GetItem(2)->SharedLevels());
    EXPECT_EQ(Prefs::GetString("FTUE_chapter_select"), "oneTime");

    Tabs().SetSelectedIndex(0);
    Step();
    EXPECT_EQ(Scenes::LoadedNames(), (std::vector<std::string>{"Test1", "Academy_Menu"}));
    EXPECT_EQ(Vesk::gameMode(), GameMode::Academy);
    EXPECT_EQ(GameManager::Instance->Worlds().Selected()->Number, 1);
}

TEST_F(MenuStatesTest, ChoosingTheShownStateAgainChangesNothing) {
    OpenMenu("MainScene");
    // Calls the bar directly, as tab 0 is already selected. Loading the state again would show as
    // a second Academy_Menu in the list.
    Bar().LoadMenu(0);
    Step();
    EXPECT_EQ(Scenes::LoadedNames(), (std::vector<std::string>{"Test1", "Academy_Menu"}));
}

TEST_F(MenuStatesTest, TheRewardsAreShownWithoutBecomingTheStoredState) {
    OpenMenu("MainScene");
    // The shop is opened first, so that a stored state other than the starting one can be seen to
    // survive the rewards.
    Bar().LoadMenu(static_cast<int>(MENUSTATE::Shop_Menu));
    Step();
    Bar().LoadMenu(static_cast<int>(MENUSTATE::Rewards));
    Step();
    EXPECT_EQ(Scenes::LoadedNames(), (std::vector<std::string>{"Test1", "Rewards"}));
    EXPECT_EQ(Vesk::MainMenuState(), MENUSTATE::Shop_Menu);
    EXPECT_EQ(Vesk::rewardsystemClickedFrom, "home");
}

}  // namespace
}  // namespace kerbside
