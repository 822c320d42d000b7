/*
 * Ends a running level through LevelManager::GameOver and reads what the dialog then shows: the
 * won or lost parts, the stars, the score and the time scale. Open builds the scene with the level
 * started and the dialog waiting; the tests step after the level ends, before they look. The time
 * scale is global, so the fixture puts it back to 1 afterwards. The last test checks the text made
 * from a number of seconds and needs no scene.
 */
#include "game/framework/dialogs/GameOver.h"

#include "engine/core/FileIo.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

class GameOverTest : public PointingTest {
protected:
    GameOverTest() {
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", "English");
        // Continue leads to this scene, so it has to exist, even with no objects in it.
        Provide("scenes/Menu", "[]");
    }
    ~GameOverTest() override { Time::SetScale(1); }
    // The argument is the YAML map of the GameOver component. The brace added after it closes the
    // End entry, so the argument must bring both of its own.
    void Open(std::string_view gameOver = "{}") {
        Build(R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic, LevelUnlockMode: Completion}}
- {name: Dialogs, DialogManager: {}}
- {name: Level, LevelManager: {AutoStart: true}}
- {name: End, from: ui/dialogs/GameOver, GameOver: )" +
              std::string(gameOver) + "}");
        Step();
    }
    bool Shows(std::string_view child) { return Named("End/Dialog/Content/" + std::string(child)).IsActive(); }
    std::string TextOf(std::string_view child) {
        return Named("End/Dialog/Content/" + std::string(child)).Get<Text>()->GetText();
    }
};

TEST_F(GameOverTest, ALostLevelSaysSoAndWinsNoStars) {
    Open();
    LevelManager::Instance->GameOver(false, 0);
    Step(2);
    EXPECT_TRUE(Shows("Lost"));
    EXPECT_FALSE(Shows("Won"));
    EXPECT_FALSE(Shows("StarWon"));
    EXPECT_TRUE(Shows("Stars/Star1/NotWon"));
    EXPECT_FALSE(Shows("TargetCoins"));  // the next level opens by completion, not by coins
    EXPECT_EQ(DialogManager::Instance->Count, 1);
}

TEST_F(GameOverTest, AWonLevelShowsItsNewStarsAndOpensTheNextLevel) {
    Open();
    Level& level = *LevelManager::Level();
    // Stars 1 and 3 are won and 2 is not, so a dialog that merely filled in the first two stars
    // would fail.
    level.StarWon(1, true);
    level.StarWon(3, true);
    LevelManager::Instance->GameOver(true, 0);
    Step(2);
    EXPECT_TRUE(Shows("Won"));
    EXPECT_FALSE(Shows("Lost"));
    EXPECT_TRUE(Shows("Stars/Star1/Won"));
    EXPECT_TRUE(Shows("Stars/Star2/NotWon"));
    EXPECT_TRUE(Shows("Stars/Star3/Won"));
    EXPECT_TRUE(Shows("StarWon"));
    EXPECT_EQ(TextOf("Score/ScoreResult"), "Score: 0");
    EXPECT_TRUE(GameManager::Instance->Levels().GetNextItem()->IsUnlocked);

    const std::array<Vec2, 4> corners = Named("End/Dialog/Content/Buttons/Continue").Get<UiRect>()->ScreenCorners();
    Tap((corners[0] + corners[2]) * 0.5f);
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(GameOverTest, PausingRestoresOnlyATimeScaleItRemembered) {
    Open("{PauseWhenShown: true, TimeScale: 0, ResetTimeScale: OnDestroy}");
    // Set after the scene is built, so a dialog that wrote back some other scale on destruction,
    // though it had never paused anything, would overwrite the 0.5.
    Time::SetScale(0.5f);
    Named("End").Destroy();  // never shown
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);

    Open("{PauseWhenShown: true, TimeScale: 0, ResetTimeScale: Close}");
    Time::SetScale(1);
    LevelManager::Instance->GameOver(true, 0);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    GameOver::Instance->Retry();
    // No step lies between Retry and this check, so closing must restore the scale at once.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameOverTest, LooksLikeTheGame) {
    Open();
    LevelManager::Level()->StarWon(1, true);
    LevelManager::Instance->GameOver(true, 0);
    Step(2, Drawing::Draw);
    const Picture picture = Draw(1280, 720);
    // The picture is written just when the variable names a folder, and a failed write does not
    // fail the test.
    if (const char* folder = std::getenv("KERBSIDE_SHOTS")) {
        (void)WriteFile(std::string(folder) + "/gameover.png", picture.EncodePng());
    }
    const Color panel = At(picture, {380, 360});
    // Three full channels add up to 3, so 2.9 asks for a nearly white panel; pure yellow would
    // reach only 2.
    EXPECT_GT(panel.r + panel.g + panel.b, 2.9f);
}

// 75 seconds are 1 minute and 15 seconds. 5.9 drops its fraction instead of rounding up to 6, and
// an hour stays 60 minutes because there is no field for hours.
TEST(MinutesAndSecondsTest, TwoDigitsEach) {
    EXPECT_EQ(MinutesAndSeconds(75), "01.15");
    EXPECT_EQ(MinutesAndSeconds(5.9), "00.05");
    EXPECT_EQ(MinutesAndSeconds(3600), "60.00");
}

}  // namespace
}  // namespace kerbside
