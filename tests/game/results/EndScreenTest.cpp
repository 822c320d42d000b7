/*
 * Checks what the end screens show and unlock after a lesson is lost or won. The loss tests call
 * LoseFirstLesson once per loss; each call builds the game manager anew, while the loss count in
 * VeskGameConstants carries over and decides whether the lesson is passed after all. The older
 * screen is loaded by itself and takes its result and stars from the same shared constants.
 */
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/results/GameOverPanel.h"
#include "game/results/OlderEndScreens.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped end screen after a lost lesson 1 of the shipped academy.
class EndScreenTest : public SceneTest {
protected:
    void LoseFirstLesson() {
        VeskGameConstants::Level_win_lose = false;
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
)");
        GameManager::Instance->Levels().SetSelected(1);
        Scenes::Load("GameOver", LoadMode::Additive);
        Step(2);
    }
    bool Shows(std::string_view button) { return Named(fmt::format("Screen/Buttons/{}", button)).IsActive(); }
};

// The count reads 0 after the first loss. The second one reaches the limit, so lesson 2 is
// unlocked, Next and Replay replace Retry, and the count goes back to -1.
TEST_F(EndScreenTest, TheSecondCountedLossCompletesTheLesson) {
    LoseFirstLesson();
    EXPECT_FALSE(Shows("Next"));
    EXPECT_TRUE(Shows("Retry"));
    EXPECT_EQ(VeskGameConstants::LostLevelCount(), 0);
    EXPECT_FALSE(GameManager::Instance->Levels().GetItem(2)->IsUnlocked);

    // Set before the screen loads, as it selects the message shown on the lost card.
    VeskGameConstants::gameOverByPedestrian = true;
    LoseFirstLesson();
    EXPECT_TRUE(Shows("Next") && Shows("Replay"));
    EXPECT_FALSE(Shows("Retry"));
    EXPECT_EQ(VeskGameConstants::LostLevelCount(), -1);
    EXPECT_TRUE(GameManager::Instance->Levels().GetItem(2)->IsUnlocked);
    EXPECT_EQ(The<Text>("Screen/Row/Card/Lost/Message").GetText(), "Always stop for people on the road.");
    // Capture needs a renderer, so one is installed if the engine has none yet. No check reads the
    // picture written below.
    if (!engine->Find<Renderer>()) InstallRendering(*engine);
    std::ofstream("/tmp/end_screen_lost_1280x720.png", std::ios::binary)
        << engine->Get<Renderer>().Capture().EncodePng();
}

TEST_F(EndScreenTest, SwitchedOffTheRuleOnlyCounts) {
    VeskGameConstants::DynamicRetryCount.Set(-1);
    LoseFirstLesson();
    // The same two losses that complete the lesson under the rule; here the count simply goes from
    // 0 to 1 and Retry stays.
    LoseFirstLesson();
    EXPECT_EQ(VeskGameConstants::LostLevelCount(), 1);
    EXPECT_TRUE(Shows("Retry"));
}

TEST_F(EndScreenTest, TheOlderEndScreenLightsAStarPictureForEachStarWon) {
    VeskGameConstants::Level_win_lose = true;
    VeskGameConstants::currentStarCount = 2;
    Scenes::Load("OlderEndScreen");
    Step(2);
    const GameOverHandler& screen = *GameOverHandler::inst;
    // Stops the test here unless there are three pictures, since the checks below index them
    // directly. Two stars light indices 0 and 1 and leave 2 off.
    ASSERT_EQ(screen.star.size(), 3u);
    EXPECT_EQ(screen.star[0]->GetSprite(), screen.StarON);
    EXPECT_EQ(screen.star[1]->GetSprite(), screen.StarON);
    EXPECT_EQ(screen.star[2]->GetSprite(), screen.StarOff);
    EXPECT_EQ(The<Text>("OlderEndScreen/Card/Status").GetText(), "YOU CAN DO BETTER!");
    EXPECT_TRUE(screen.CarOnGarageBtn->GetSprite());
}

}  // namespace
}  // namespace kerbside
