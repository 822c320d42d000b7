/*
 * Runs the unattended lesson check over the shipped lessons, first by calling it directly and then
 * by letting its timer play through lessons and end screens. The harness is built once and must
 * outlive the scene changes, since its counters add up over all the lessons a test loads. Further
 * tests cover a run outside development and the loader that opens a lesson by number.
 */
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "game/devtools/LevelHarnesses.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"
#include "game/results/GameOverPanel.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int ShippedLessons = 100;
constexpr std::string_view Academy = R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
)";

class LevelHarnessesTest : public SceneTest {
protected:
    LevelHarnessesTest() { RestartForDevelopment(); }

    /// A harness that acts `waitSeconds` after a lesson or end screen appears.
    CarLevelTestAuto& Harness(float waitSeconds = 1) {
        // Doubled braces are how fmt writes a single one. The build is additive so that a game
        // manager already in the scene stays, and the static instance is then the harness just
        // made.
        Build(fmt::format("- {{name: Harness, CarLevelTestAuto: {{waitSeconds: {}}}}}", waitSeconds),
              LoadMode::Additive);
        return *CarLevelTestAuto::instance;
    }
    /// The lesson's town parts, from its level record, and then the lesson.
    void LoadLesson(int number) {
        const std::string name = "Level_" + std::to_string(number);
        Scenes::Load("Roadsign_City_Common");
        Scenes::Load(name, LoadMode::Additive);
        Step(2);
    }
};

TEST_F(LevelHarnessesTest, EverySpotOfEveryShippedLessonPassesTheUnattendedCheck) {
    // A wait of a million seconds keeps the timer from ever acting here, so each check is the one
    // called below.
    CarLevelTestAuto& harness = Harness(1e6f);
    for (int lesson = 1; lesson <= ShippedLessons; ++lesson) {
        SCOPED_TRACE(lesson);
        LoadLesson(lesson);
        ASSERT_TRUE(GamePlayManager::gameManager);
        // The counter runs on from lesson to lesson, so only its growth shows that this lesson had
        // spots.
        const int before = harness.goodEntries;
        EXPECT_EQ(harness.CheckLevel(), 0);
        EXPECT_GT(harness.goodEntries, before) << "a lesson without spots";
        TakeFaults();
    }
    EXPECT_EQ(harness.levelsChecked, ShippedLessons);
    EXPECT_EQ(harness.faultyEntries, 0);
}

TEST_F(LevelHarnessesTest, TheUnattendedCheckWinsEachLessonAndGoesOnToTheNext) {
    Build(std::string(Academy));
    GameManager::Instance->Levels().SetSelected(1);
    CarLevelTestAuto& harness = Harness();
    // Selected level and scene name must agree with the lesson loaded next, as the end screen's
    // Next goes on from them.
    VeskGameConstants::LevelSceneToLoad = "Level_1";
    LoadLesson(1);
    bool sawEndScreen = false;
    // Stops as soon as lesson 3 appears. The harness waits a second before acting on it, so
    // exactly lessons 1 and 2 have been checked by then.
    for (int frame = 0; frame < 30 * 40 && !Scenes::IsLoaded("Level_3"); ++frame) {
        Step();
        // The end screen comes and goes between lessons, so it has to be noted while it is loaded.
        sawEndScreen = sawEndScreen || Scenes::IsLoaded("GameOver");
    }
    EXPECT_TRUE(sawEndScreen);
    EXPECT_TRUE(VeskGameConstants::Level_win_lose);
    EXPECT_TRUE(Scenes::IsLoaded("Level_3")) << "the end screen's Next was not taken";
    EXPECT_EQ(harness.levelsChecked, 2) << "a lesson was checked twice, or not at all";
    EXPECT_EQ(harness.faultyEntries, 0);
    // Faults from other parts of the game are let through; one that names the harness fails the
    // test.
    for (const std::string& fault : TakeFaults())
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("CarLevelTestAuto")));
}

TEST_F(LevelHarnessesTest, OutsideADevelopmentRunTheCheckStaysIdle) {
    // Undoes the development run begun by the constructor.
    Restart();
    // Cleared so that the pointer read in Harness can only be the one set by the new object.
    CarLevelTestAuto::instance = nullptr;
    CarLevelTestAuto& idle = Harness();
    LoadLesson(1);
    // Three seconds is well over the one second wait, so a working check would have acted by now.
    StepSeconds(3);
    EXPECT_FALSE(Scenes::IsLoaded("GameOver"));
    EXPECT_EQ(idle.levelsChecked, 0);
    TakeFaults();
}

TEST_F(LevelHarnessesTest, TheLoaderStartsTheTownAndTheLessonItNames) {
    Build(R"(
- {name: Loader, LevelTestLoader: {LevelToLoad: 7}}
)");
    StepSeconds(1.5f);
    EXPECT_TRUE(Scenes::IsLoaded("Roadsign_City_Common"));
    EXPECT_TRUE(Scenes::IsLoaded("Level_7"));
    EXPECT_EQ(VeskGameConstants::LevelSceneToLoad, "Level_7");
    TakeFaults();
}

}  // namespace
}  // namespace kerbside
