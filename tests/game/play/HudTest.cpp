// The HUD's rewards: the toast, the gate that holds it back, the engine and the seat belt, and the revive offer.
#include "support/SceneTest.h"

#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LowerNotificationSystem.h"
#include "game/play/UIManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Checks how the HUD announces and pays rewards, and what becomes of a revive whose video cannot
// be shown. The HUD is not in the built scene: it is provided as scenes/HUD and is up once SetUp
// has stepped. The tests then call UIManager directly and read the outcome from the toast, the
// coin balance and the game constants.
class HudTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("scenes/GameOver", "- {name: Over}");
        Provide("scenes/HUD", R"(
- name: HUD
  UIManager: {rewardPenaltyNotification: ./Toast, rewardText: ./Toast/Reason, coinsRewardText: ./Toast/Coins,
              revivePanel: ./Revive, CoinsAddedText: Coins}
  children:
    - {name: Toast, active: false, children: [{name: Reason, Text: {}}, {name: Coins, Text: {}}]}
    - {name: Revive, active: false}
- {name: Gate, LowerNotificationSystem: {}}
)");
        Build("- {name: Game, GameManager: {}}\n- {name: Hub, GamePlayManager: {}}");
        Step();
        // The revive test expects the game to leave INGAME, so it has to be in that state first.
        hub().currentGameState = AllGameStates::INGAME;
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    UIManager& hud() { return *UIManager::ui; }
    bool ToastShows() { return Named("Toast").IsActiveSelf(); }
};

TEST_F(HudTest, APenaltyOnlyTurnsTheInstructorSternAndARewardShowsItsCoins) {
    // An amount of 0 marks a penalty: it changes the instructor's mood but leaves the toast
    // hidden.
    hud().ShowRewardPenaltyNotification(0, "Stop sign ignored");
    EXPECT_FALSE(ToastShows());
    EXPECT_EQ(VeskGameConstants::SelectedInstructorMood(), "Stern");

    hud().ShowRewardPenaltyNotification(1, "Engine Started!");
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(VeskGameConstants::SelectedInstructorMood(), "Happy");
    EXPECT_EQ(The<Text>("Coins").GetText(), "+1 COINS");
    // The reason is put in capitals and the amount goes on a second line. The word COINS stays
    // plural even for 1.
    EXPECT_EQ(The<Text>("Reason").GetText(), "ENGINE STARTED!\n1 COINS");
}

TEST_F(HudTest, OnlyTheLatestRewardWaitsForAnImportantNotice) {
    LowerNotificationSystem& gate = The<LowerNotificationSystem>("Gate");
    // Set by hand, this stands in for an important notice on screen, and the toast is held back
    // while it is true.
    gate.isImportantNotificationShowing = true;
    hud().ShowRewardPenaltyNotification(5, "First");
    hud().ShowRewardPenaltyNotification(7, "Second");
    EXPECT_FALSE(ToastShows());
    LowerNotification().NotificationDone();
    EXPECT_TRUE(ToastShows());
    // Seeing 7 and not 5 shows that the second reward replaced the first instead of queuing behind
    // it.
    EXPECT_EQ(The<Text>("Coins").GetText(), "+7 COINS");
}

TEST_F(HudTest, TheEngineAndTheBeltPayOnceAndOnlyWhenTheDriverActsFirst) {
    const int start = ScoreManager::GetCoinBalance();
    hud().StartEngine(true);
    hud().SeatBelt();
    // 40 is the sum of the engine's and the belt's rewards; how it is split between them is not
    // checked.
    EXPECT_EQ(ScoreManager::GetCoinBalance() - start, 40);
    hud().SeatBelt();  // the belt stays fastened and pays nothing more
    EXPECT_EQ(ScoreManager::GetCoinBalance() - start, 40);
}

TEST_F(HudTest, APedalFirstStartsTheEngineForNothingAndUsesUpTheBeltDecision) {
    const int start = ScoreManager::GetCoinBalance();
    hud().Accelerator(1);
    EXPECT_TRUE(hud().engineStarted);
    hud().SeatBelt();
    // Read after both the pedal and the belt, so one comparison shows that neither of them paid.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), start);
}

TEST_F(HudTest, ARevivesVideoThatCannotBeHadIsADeclinedReviveAndNotCounted) {
    // With no source of ads the video cannot be had, which is the case WatchAd has to treat as a
    // refusal.
    Installation::Override("ads", Node("none"));
    hud().WatchAd();
    EXPECT_NE(hub().currentGameState, AllGameStates::INGAME);
    EXPECT_FALSE(VeskGameConstants::isWatchReviveVideo);
    EXPECT_EQ(VeskGameConstants::NoOFAdsWatched(), 0);
    // The game state changes within the call, but the GameOver scene is only looked for after a
    // step.
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("GameOver"));
}

}  // namespace
}  // namespace kerbside
