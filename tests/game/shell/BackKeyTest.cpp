/*
 * Checks where a press of back leads: it closes a popup, unloads an added scene, returns the menu
 * to its first tab or loads another scene, one such step for each press. Tests build the handlers
 * with the popups they name, press through PressBack, the on-screen button or an injected Escape,
 * and look at what is still active or loaded. The scene history and the menu state live in
 * VeskGameConstants, outside the scenes, so they are set before the press.
 */
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/shell/BackKey.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class BackKeyTest : public SceneTest {
protected:
    BackKeyTest() {
        // The history is not part of a scene and could carry over from an earlier test, so each
        // one starts with no scenes recorded.
        Vesk::SetPreviousScene("");
        Vesk::SetCurrentScene("");
        for (std::string_view scene : {"Intro", "Menu", "Garage", "Overlay", "Roadsign_City_Common"}) {
            Provide("scenes/" + std::string(scene), fmt::format("- {{name: {}Root}}", scene));
        }
    }
    void PressBack() {
        VeskBackButtonHelper::BackButtonPressed();
        Step();
    }
};

TEST_F(BackKeyTest, HistoryCountsSingleLoadsButNeitherAddedScenesNorTheCity) {
    Build("- {name: Hub, VeskBackButtonHelper: {}}");
    Scenes::Load("Intro");
    Step();
    Scenes::Load("Menu");
    Step();
    // Neither of these two loads may move the history: counting Overlay would make it the current
    // scene, and counting the city would push Menu into the previous place.
    Scenes::Load("Overlay", LoadMode::Additive);
    Scenes::Load("Roadsign_City_Common");
    Step();
    EXPECT_EQ(Vesk::PreviousScene(), "Intro");
    EXPECT_EQ(Vesk::CurrentScene(), "Menu");
}

TEST_F(BackKeyTest, APressClosesTheFirstOpenPopupThenTheAddedSceneThenGoesToSceneName) {
    Build(R"(
- {name: Hub, VeskBackButtonHelper: {}}
- {name: Screen, BackButtonFunction: {PopupsToDisable: [/First, /Second], SceneName: Menu}}
- {name: First, active: false}
- {name: Second}
)");
    // First is already inactive, so the first press has to skip it and close Second. Only then
    // does the added scene go, and SceneName applies once nothing is left to close.
    Scenes::Load("Overlay", LoadMode::Additive);
    Step();
    PressBack();
    EXPECT_FALSE(Named("Second").IsActiveSelf());
    EXPECT_TRUE(Scenes::IsLoaded("Overlay"));
    PressBack();
    EXPECT_FALSE(Scenes::IsLoaded("Overlay"));
    PressBack();
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
}

TEST_F(BackKeyTest, APopupClosedOnTheWinScreenStartsTheMultiplierTimerAfresh) {
    Provide("scenes/InterimScreen", R"(
- {name: Screen, BackButtonFunction: {PopupsToDisable: [/Form]}}
- {name: Form}
- {name: Timer, CoinFlipper: {}}
)");
    Scenes::Load("InterimScreen");
    Step();
    // Opening the screen may already have started the timer, so the count is taken here and the
    // press is measured against it.
    const int starts = Prefs::GetInt("currentFlipMode");
    PressBack();
    EXPECT_FALSE(Named("Form").IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt("currentFlipMode"), starts + 1);
    PressBack();  // nothing more to close: the win screen ignores the key
    EXPECT_EQ(Prefs::GetInt("currentFlipMode"), starts + 1);
    EXPECT_TRUE(Scenes::IsLoaded("InterimScreen"));
}

TEST_F(BackKeyTest, AHandlerEnabledAgainHearsEachPressOnce) {
    Build(R"(
- {name: Screen, BackButtonFunction: {PopupsToDisable: [/A, /B]}}
- {name: A}
- {name: B}
)");
    // Switching off and on must not leave the handler listening twice. With two registrations one
    // press would close A and then B.
    Named("Screen").SetActive(false);
    Named("Screen").SetActive(true);
    PressBack();
    EXPECT_FALSE(Named("A").IsActiveSelf());
    EXPECT_TRUE(Named("B").IsActiveSelf()) << "one press closes one popup";
}

TEST_F(BackKeyTest, TheKeyAndTheOnScreenButtonTakeTheSameRoad) {
    Build(R"(
- {name: Hub, VeskBackButtonHelper: {}}
- {name: Back, UiRect: {}, Image: {}, Button: {}, BackButton: {}}
- {name: Screen, BackButtonFunction: {PopupsToDisable: [/A, /B]}}
- {name: A}
- {name: B}
)");
    // Runs the button's click event directly, while the Escape below comes in through the input
    // system. Both have to take the next open popup of the same list.
    Named("Back").Get<Button>()->OnClick()();
    Step();
    EXPECT_FALSE(Named("A").IsActiveSelf());
    Input::Inject(KeyEvent{Key::Escape, true});
    Step(2);
    EXPECT_FALSE(Named("B").IsActiveSelf());
}

TEST_F(BackKeyTest, OnTheMenuBackLeavesTheShopForTheAcademyAndOtherwiseReturnsToTheTitle) {
    Build(R"(
- name: Tabs
  SegmentedControl: {}
  children:
    - {name: A, UiRect: {}, Segment: {}}
    - {name: B, UiRect: {}, Segment: {}}
- {name: Screen, MenuBackButtonFunction: {MenuButtons: /Tabs}}
)");
    The<SegmentedControl>("Tabs").SetSelectedIndex(1);
    Vesk::MainMenuState.Set(MENUSTATE::Shop_Menu);
    PressBack();
    EXPECT_EQ(The<SegmentedControl>("Tabs").SelectedIndex(), 0);
    EXPECT_FALSE(Scenes::IsLoaded("Intro"));

    // The settings hub goes back to the first tab too; a page open over it closes itself and the menu stays.
    The<SegmentedControl>("Tabs").SetSelectedIndex(1);
    Vesk::MainMenuState.Set(MENUSTATE::Setings);
    Provide("scenes/Controls", "- {name: Page}");
    Scenes::Load("Controls", LoadMode::Additive);
    Step();
    PressBack();
    EXPECT_EQ(The<SegmentedControl>("Tabs").SelectedIndex(), 1);
    // The page built here has nothing that answers the key, so the test unloads it by hand; the
    // next press then reaches the hub and changes the tab.
    Scenes::Unload("Controls");
    Step();
    PressBack();
    EXPECT_EQ(The<SegmentedControl>("Tabs").SelectedIndex(), 0);
    EXPECT_FALSE(Scenes::IsLoaded("Intro"));

    // Free drive's unlock popup closes before the key leaves the menu.
    Vesk::MainMenuState.Set(MENUSTATE::Academy_Menu);
    // Added to the built scene so that Tabs and Screen stay. In the academy state a press leads to
    // the title, so the popup has to take the first press and Intro has to wait for the second.
    Build("- {name: FreeDrive, NotEnoughCoinsIAP: {NotEnoughCoinsPopup: ./Popup}, children: [{name: Popup}]}",
          LoadMode::Additive);
    PressBack();
    EXPECT_FALSE(Named("FreeDrive/Popup").IsActiveSelf());
    EXPECT_FALSE(Scenes::IsLoaded("Intro"));
    PressBack();
    EXPECT_TRUE(Scenes::IsLoaded("Intro"));
}

}  // namespace
}  // namespace kerbside
