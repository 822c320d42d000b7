/*
 * Checks the two debugging buttons that end a running level as won or lost. Each case opens a
 * scene with a level that starts by itself, then measures the buttons or taps one and reads the
 * ending recorded by a replaced game over hook.
 */
#include "game/framework/debugging/DummyGameLoop.h"

#include "engine/ui/controls/Pointing.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {
namespace {

class DummyGameLoopTest : public PointingTest {
protected:
    DummyGameLoopTest() {
        // The expected positions, and the 600 in TopLeftOf, hold for this screen size only.
        Screen::Resize(800, 600);
        // The hook is global and captures the fixture, so the destructor must clear it before the
        // fixture is gone.
        LevelDialogs::ShowGameOver = [this](bool won) { endings.push_back(won); };
    }
    ~DummyGameLoopTest() override { LevelDialogs::ShowGameOver = nullptr; }

    void Open(std::string_view placement) {
        // Doubled braces come out of the formatting as single ones; the lone pair takes the
        // placement. The constant pixel size lets button sizes be compared directly in pixels.
        Build(fmt::format(R"(
- {{name: Game, GameManager: {{LevelSetupMode: Automatic}}}}
- {{name: Level, LevelManager: {{AutoStart: true}}}}
- {{name: Hud, UiRect: {{}}, Canvas: {{scaleMode: constantPixelSize}}, DummyGameLoop: {{Placement: {}}}}}
)",
                          placement));
        Step();
    }
    /// The top-left corner of a button, in screen pixels from the top left, as the placements are given.
    Vec2 TopLeftOf(std::string_view button) {
        const std::array<Vec2, 4> corners = The<UiRect>(button).ScreenCorners();
        // Screen corners count y from the bottom, so the top edge is subtracted from the height.
        return {corners[0].x, 600 - corners[2].y};
    }

    std::vector<bool> endings;
};

TEST_F(DummyGameLoopTest, ItsButtonsSitInTheChosenCornerWithLoseAboveWin) {
    // The buttons are 75 by 25 with a margin of 10: on the right x is 800 - 75 - 10 = 715, and at
    // the bottom y is 600 - 25 - 10 = 565. At the top Lose takes y 10, which puts Win at 10 + 25 +
    // 10 = 45.
    const struct {
        std::string_view placement;
        Vec2 win;
    } cases[] = {
        {"TopRight", {715, 45}}, {"TopLeft", {10, 45}}, {"BottomRight", {715, 565}}, {"BottomLeft", {10, 565}}};
    for (const auto& c : cases) {
        Open(c.placement);
        EXPECT_EQ(TopLeftOf("Hud/Win"), c.win) << c.placement;
        EXPECT_EQ(TopLeftOf("Hud/Lose"), c.win - Vec2(0, 35)) << c.placement;
        EXPECT_EQ(The<UiRect>("Hud/Win").Size(), Vec2(75, 25)) << c.placement;
    }
}

TEST_F(DummyGameLoopTest, TappingWinOrLoseEndsTheLevelThatWay) {
    for (const bool won : {true, false}) {
        // Both rounds share the list, so it is emptied to leave exactly one ending per round.
        endings.clear();
        Open("BottomRight");
        ASSERT_TRUE(LevelManager::Instance->IsLevelRunning());
        Tap(won ? "Hud/Win" : "Hud/Lose");
        Step();
        EXPECT_TRUE(LevelManager::Instance->IsLevelFinished);
        EXPECT_EQ(endings, std::vector<bool>{won});
    }
}

}  // namespace
}  // namespace kerbside
