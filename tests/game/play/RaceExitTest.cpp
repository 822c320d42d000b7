// The HUD's pause button in a race asks whether to leave it; elsewhere it pauses the lesson. Level scenes have no
// dialog manager, so none is built here.
#include "support/SceneTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"

namespace kerbside {
namespace {

// Presses the HUD's pause button in a race and in a plain lesson, and follows each answer to the
// question that the race asks. Start builds the same scene for both, adding an opponent spawner
// only for a race, and sets the state to INGAME by hand. The time scale tells a paused game from a
// running one, and the loaded scene shows whether the player left.
class RaceExitTest : public SceneTest {
protected:
    void Start(bool race) {
        Provide("scenes/Menu", "- {name: MenuScreen}");
        Provide("scenes/HUD", "- {name: HUD, UIManager: {}}");
        Build(std::string(R"(
- {name: Game, GameManager: {}}
- {name: Hub, GamePlayManager: {}}
- {name: Route, WaypointContainer: {}}
)") + (race ? "- {name: Race, MultiplayerAISpawner: {Multiplayer_AIRoute: /Route}}\n" : ""));
        Step();
        The<GamePlayManager>("Hub").currentGameState = AllGameStates::INGAME;
    }
    UIManager& hud() { return *UIManager::ui; }
};

TEST_F(RaceExitTest, ARaceGoesOnBehindTheQuestionAndANoKeepsItGoing) {
    Start(true);
    hud().PauseButton();
    Step(2);
    // Stops the test here if no dialog came up, since the lines below dereference it.
    ASSERT_TRUE(hud().RaceExitPopup);
    EXPECT_TRUE(hud().RaceExitPopup->IsShown());
    EXPECT_EQ(Time::Scale(), 1) << "the race is not paused";
    EXPECT_EQ(hud().RaceExitPopup->Owner().FindChild("Dialog/Content/ph_Title")->Get<Text>()->GetText(),
              "Leave the race?");

    hud().RaceExitPopup->DoneNo();
    // Ten steps leave time for a wrong scene load to show itself before the check that the menu is
    // not loaded.
    Step(10);
    EXPECT_FALSE(Scenes::IsLoaded("Menu"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceExitTest, AYesLeavesTheRaceForTheMenu) {
    Start(true);
    hud().PauseButton();
    Step(2);
    ASSERT_TRUE(hud().RaceExitPopup);
    hud().RaceExitPopup->DoneYes();
    Step(10);
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
}

TEST_F(RaceExitTest, OutsideARaceTheButtonPausesTheLesson) {
    Start(false);
    hud().PauseButton();
    Step();
    // No question is asked outside a race; the button stops time instead.
    EXPECT_FALSE(hud().RaceExitPopup);
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace kerbside
