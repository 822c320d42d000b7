/*
 * Steps a scene with an automatically started level and compares clocks and moving objects with
 * the time that has passed. Pausing and resuming the level shows which of them depend on it
 * running.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/framework/placement/Placement.h"
#include "game/framework/ui/TimeRemaining.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class LevelClockTest : public SceneTest {
protected:
    void Open(std::string_view extra) {
        Build(R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic}}
- {name: Level, LevelManager: {AutoStart: true}}
)" + std::string(extra));
    }
};

TEST_F(LevelClockTest, TheClockStopsAtItsEnds) {
    Open(R"(
- {name: Left, UiRect: {}, Text: {}, TimeRemaining: {CounterMode: Down, Limit: 2}}
- {name: Taken, UiRect: {}, Text: {}, TimeRemaining: {CounterMode: Up, Limit: 2}}
)");
    EXPECT_EQ(The<Text>("Left").GetText(), "2");
    // The countdown has about 0.9 seconds left and shows 1; the count up has reached about 1.1 and
    // shows 1 too.
    StepSeconds(1.1f);
    EXPECT_EQ(The<Text>("Left").GetText(), "1");
    EXPECT_EQ(The<Text>("Taken").GetText(), "1");
    StepSeconds(3);
    EXPECT_EQ(The<Text>("Left").GetText(), "0");
    EXPECT_EQ(The<Text>("Taken").GetText(), "2");
}

TEST_F(LevelClockTest, SteadyMovementWaitsForARunningLevel) {
    Open(R"(
- {name: Cloud, position: [0, 0, 0], FixedMovement: {Speed: [1, 0, 0]}}
- {name: Sign, FixedRotation: {YAngle: 90}}
)");
    Step();
    LevelManager::Instance->PauseLevel(false, 1);
    StepSeconds(1);
    // One frame of 1/30 second at speed 1, and nothing from the paused second.
    EXPECT_NEAR(Named("Cloud").Position().x, 1.f / 30, 1e-4f);
    LevelManager::Instance->ResumeLevel();
    StepSeconds(1);
    EXPECT_NEAR(Named("Cloud").Position().x, 1 + 1.f / 30, 0.05f);
    // The rotation did not wait: one frame plus both seconds at 90 degrees a second make about
    // 183.
    EXPECT_NEAR(Named("Sign").Euler().y, 90 * (2 + 1.f / 30), 3);
}

}  // namespace
}  // namespace kerbside
