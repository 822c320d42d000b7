/*
 * Swipes made of injected pointer events turn a car stand, and the tests read its yaw back frame
 * by frame. SetUp builds the stand, focus and car anew for each test, Swipe feeds Send one event
 * per frame, and TurnOver adds up the yaw that follows. The last test needs no scene, as it calls
 * the static clamp directly.
 */
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "game/garage/MouseOrbitImproved.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Kind = PointerEvent::Kind;

/// The garage's stand with a car on it, turned by a finger.
class StandOrbitTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Build(R"(
- name: Stand
  MouseOrbitImproved: {rotatePlatform: true, platform: ., target: ../Focus, garageBaseObject: ./Base}
  children:
    - {name: Base}
- {name: Focus, position: [0, 0.8, 0]}
- {name: Car, VehicleCharacterSettings: {}}
)");
    }
    float Yaw() { return Named("Stand").LocalEuler().y; }
    /// Degrees the stand turns in `frames`, frame by frame so that passing 0 or 360 does not count.
    float TurnOver(int frames) {
        float turned = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = Yaw();
            Step();
            // The remainder folds a difference into -180..180. A step from 2 to 358 degrees
            // differs by 356 and counts as -4, which holds as long as the stand turns less than
            // half a circle in a frame.
            turned += std::remainder(Yaw() - before, 360.f);
        }
        return turned;
    }
    void Send(Kind kind, Vec2 at) {
        Input::Inject(PointerEvent{kind, 1, at});
        Step();
    }
    /// A swipe of `pixels` to the right in five frames, starting `height` of the way up the screen.
    void Swipe(float height, float pixels) {
        const Vec2 from{200, static_cast<float>(Screen::Height()) * height};
        Send(Kind::Down, from);
        // A swipe of 100 pixels moves to x 220, 240, 260, 280 and 300. The lift then comes at 300
        // too, so it adds no movement of its own.
        for (int i = 1; i <= 5; ++i) Send(Kind::Move, from + Vec2{pixels * static_cast<float>(i) / 5, 0});
        Send(Kind::Up, from + Vec2{pixels, 0});
    }
};

TEST_F(StandOrbitTest, ASwipeTurnsTheStandAgainstItAndItRunsOnSlowing) {
    EXPECT_FLOAT_EQ(TurnOver(10), 0) << "nothing turns by itself";
    Swipe(0.5f, 100);
    EXPECT_GT(Yaw(), 180) << "a swipe to the right turns the stand the other way (read back in 0..360)";
    const float firstSecond = TurnOver(30);
    TurnOver(300);
    const float laterSecond = TurnOver(30);
    EXPECT_LT(firstSecond, 0) << "it runs on after the finger lifts";
    EXPECT_LT(laterSecond, 0);
    // Both turns are negative, so the slower one is the greater number: -2 is above -10.
    EXPECT_GT(laterSecond, firstSecond) << "slowing down";
}

TEST_F(StandOrbitTest, DragsOverTheButtonsOrWithoutACarTurnNothing) {
    Swipe(0.1f, 100);
    Step(10);
    EXPECT_FLOAT_EQ(Yaw(), 0) << "the bottom fifth holds the garage's buttons";
    Named("Car").Destroy();
    Step();
    Swipe(0.5f, 100);
    EXPECT_FLOAT_EQ(Yaw(), 0) << "with no car on the stand";
}

TEST(StandOrbit, ClampAngleWrapsOnceThenKeepsToTheLimits) {
    // -370 gains one turn and becomes -10, and 400 loses one and becomes 40. -30 and 95 are within
    // a single turn, so they are not wrapped but cut to the limits -20 and 80.
    const struct { float angle, expected; } cases[] = {{-370, -10}, {400, 40}, {-30, -20}, {95, 80}, {10, 10}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MouseOrbitImproved::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

}  // namespace
}  // namespace kerbside
