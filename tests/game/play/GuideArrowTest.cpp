// The guide arrow hangs in front of the camera and points at the spot to drive to, or at its checkpoint sign.
#include "support/SceneTest.h"

#include "game/play/GamePlayManager.h"
#include "game/play/GuideArrow.h"
#include "game/play/KeepReadable.h"
#include "game/play/MainParker.h"

namespace kerbside {
namespace {

TEST(GuideArrowBearing, IsMeasuredClockwiseFromTheCameraAndWrapsToAHalfTurn) {
    struct Case {
        Vec3 target, forward;
        float degrees;
    };
    // Height plays no part: a target 50 up with the camera tilted down still gives 0. In the last
    // case target and camera each lie 5.7 degrees off straight back, on opposite sides, which adds
    // up to 11.4.
    const Case cases[] = {
        {{0, 0, 10}, {0, 0, 1}, 0},          {{10, 0, 0}, {0, 0, 1}, 90},   {{-10, 0, 0}, {0, 0, 1}, -90},
        {{0, 50, 10}, {0, -0.3f, 1}, 0},     {{-10, 0, 0}, {1, 0, 0}, 180}, {{0, 0, 10}, {-1, 0, -0.001f}, 90},
        {{-1, 0, -10}, {1, 0, -10}, -11.4f},
    };
    // Signs are dropped because a target right behind may come out as 180 or -180. The check after
    // the loop pins down the sign.
    for (const Case& c : cases)
        EXPECT_NEAR(std::abs(GuideArrow::Bearing(Vec3(0), c.target, c.forward)), std::abs(c.degrees), 0.1f)
            << c.target.x << " " << c.target.z;
    EXPECT_NEAR(GuideArrow::Bearing(Vec3(0), {10, 0, 0}, {0, 0, 1}), 90, 1e-3f) << "right is positive";
}

TEST(KeepReadableFactor, GrowsPastTheNearDistanceUpToTheLargest) {
    struct Case {
        float distance, nearDistance, largest, factor;
    };
    // The factor is distance over near distance, kept between 1 and the largest: 50/25 gives 2,
    // and 400/25 would be 16 but stops at 4. A near distance of 0 gives 1, and so does a largest
    // below 1.
    const Case cases[] = {{10, 25, 4, 1}, {50, 25, 4, 2}, {400, 25, 4, 4}, {50, 0, 4, 1}, {50, 25, 0.5f, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(KeepReadable::Factor(c.distance, c.nearDistance, c.largest), c.factor) << c.distance;
}

class GuideArrowTest : public SceneTest {
protected:
    void SetUp() override {
        // The HUD scene and the arrow template are provided before Build, as the hub asks for them
        // by name when it starts.
        Provide("scenes/HUD", "- {name: HudRoot}");
        Provide("play/Arrow", R"(
name: Arrow
GuideArrow: {arrowY: 0.5, arrowZ: 2, tilt: 0, needle: ./Needle}
children: [{name: Needle}]
)");
        Build(R"(
- {name: View, tag: MainCamera, position: [0, 2, -6]}
- name: Hub
  GamePlayManager: {allParkings: [/Spots/Spot0, /Spots/Spot1], ArrowCam: "res:play/Arrow"}
- name: Spots
  children:
    - {name: Spot0, position: [0, 0, 30], MainParker: {}}
    - name: Spot1
      active: false
      position: [40, 0, 0]
      MainParker: {_checkpoint: true}
      children: [{name: CheckPoint, position: [0, 2.6, -40]}]
)");
        hub().currentGameState = AllGameStates::INGAME;
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    Object& arrow() { return *hub().Arrow(); }
    // The arrow is a child of the camera, so this yaw is relative to where the camera looks, and
    // it reads in 0..360.
    float Yaw() { return arrow().LocalEuler().y; }
};

TEST_F(GuideArrowTest, HangsInFrontOfTheCameraAndIsTheHubsCompass) {
    Step();
    EXPECT_EQ(arrow().Parent().Get(), &Named("View"));
    EXPECT_NEAR(Distance(arrow().LocalPosition(), Vec3(0, 0.5f, 2)), 0, 1e-4f);
    EXPECT_EQ(hub().tempCompass.Get(), arrow().Get<GuideArrow>().Get());
}

TEST_F(GuideArrowTest, TurnsToTheSpotAndSnapsToTheNextOneWhenItOpens) {
    Named("View").SetEuler({0, 90, 0});  // looking east, the first spot lies to the left
    StepSeconds(2);
    // The arrow hangs at x 2, z -6, and the spot is at x 0, z 30. That is 3.2 degrees left of
    // north, and with the camera looking east 93.2 to its left, which reads back as 266.8.
    EXPECT_NEAR(Yaw(), 266.8f, 1) << "the spot from the arrow, 2 m left of it and 36 m north";

    hub().Parked(0, true);  // the checkpoint opens; its sign, not the spot, is the aim
    // One frame is too short for a swing from the old aim, so being within 3 degrees now means
    // that the arrow snapped.
    Step();
    const Vec3 sign = Named("CheckPoint").Position();
    const float expected = GuideArrow::Bearing(arrow().Position(), sign, Named("View").Forward());
    // Folds the yaw into -180..180 to match Bearing, so 266.8 would become -93.2. The sign stands
    // at x 40, z -40, about 42 degrees to the right, while the spot itself would be about 9 to the
    // left.
    EXPECT_NEAR(std::fmod(Yaw() + 180, 360.f) - 180, expected, 3) << "re-aimed at once, not swinging";
}

TEST_F(GuideArrowTest, ShowsOnlyInPlay) {
    Step();
    // The needle is what gets hidden. The GuideArrow component sits on its parent, which stays
    // active and can show the needle again when play resumes.
    Object& needle = *arrow().FindChild("Needle");
    EXPECT_TRUE(needle.IsActiveSelf());
    hub().currentGameState = AllGameStates::WAITING;
    Step();
    EXPECT_FALSE(needle.IsActiveSelf());
    hub().currentGameState = AllGameStates::INGAME;
    Step();
    EXPECT_TRUE(needle.IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
