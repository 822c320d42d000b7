/*
 * Checks placement helpers against hand-made numbers: physical screen size, an object that follows
 * another, rotation about a pivot, rays against a plane and a trigger that destroys what enters
 * it. The first and third tests call plain functions, while the others build a scene and step it.
 */
#include "engine/platform/Screen.h"
#include "game/framework/placement/DisplayMetrics.h"
#include "game/framework/placement/Placement.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class PlacementTest : public SceneTest {};

TEST_F(PlacementTest, AScreenWithoutDotsPerInchCountsAsOneHundredAndSixty) {
    Screen::Resize(1080, 1920);
    EXPECT_FALSE(DisplayMetrics::IsSystemDpiAvailable());
    // 1920 / 160 = 12 and 1080 / 160 = 6.75, and 160 itself is scale 1.
    EXPECT_FLOAT_EQ(DisplayMetrics::GetPhysicalHeight(), 12);
    EXPECT_FLOAT_EQ(DisplayMetrics::GetPhysicalWidth(), 6.75f);
    EXPECT_FLOAT_EQ(DisplayMetrics::GetScale(), 1);
}

TEST_F(PlacementTest, AFollowerKeepsItsFrozenAxesAndItsDistanceOnTheOthers) {
    Build(R"(
- {name: Car, position: [0, 0, 0]}
- {name: Shadow, position: [2, 5, 1], MoveWithTransform: {Target: /Car, Smoothing: 50, FreezeY: true}}
- {name: Still, position: [2, 5, 1], MoveWithTransform: {Target: /Car, FreezeX: true, FreezeY: true, FreezeZ: true}}
)");
    Named("Car").SetPosition({10, 3, 20});
    StepSeconds(2);
    // The shadow started (2, 5, 1) away from the car, so it ends at 10 + 2 and 20 + 1, while its
    // frozen y stays 5 although the car is now at 3. Smoothing only approaches the goal, hence the
    // tolerance.
    const Vec3 shadow = Named("Shadow").Position();
    EXPECT_NEAR(shadow.x, 12, 1e-3f);
    EXPECT_FLOAT_EQ(shadow.y, 5);
    EXPECT_NEAR(shadow.z, 21, 1e-3f);
    EXPECT_EQ(Named("Still").Position(), Vec3(2, 5, 1));
}

TEST_F(PlacementTest, PointsTurnAroundAPivotAndRaysMeetPlanes) {
    // A positive quarter turn about y takes +x to -z. The distance is compared because the rotated
    // point is not exact.
    EXPECT_LT(Length(PositionHelper::RotatePointAroundPivot({1, 0, 0}, {0, 0, 0}, Vec3(0, 90, 0)) - Vec3(0, 0, -1)),
              1e-5f);
    float along = 0;
    EXPECT_TRUE(PositionHelper::XzPlane.Raycast({{0, 10, 0}, {0, -1, 0}}, along));
    EXPECT_FLOAT_EQ(along, 10);
    // Pointing away from the plane, and below parallel to it, a ray has no hit in front of it.
    EXPECT_FALSE(PositionHelper::XzPlane.Raycast({{0, 10, 0}, {0, 1, 0}}, along));
    EXPECT_FALSE(PositionHelper::XzPlane.Raycast({{0, 10, 0}, {1, 0, 0}}, along));
}

TEST_F(PlacementTest, ADestroyerWithoutATagRemovesWhateverTouchesIt) {
    Build(R"(
- {name: Pit, BoxCollider: {size: [4, 4, 4], trigger: true}, ObjectDestroyer: {DestroyTag: ""}}
- {name: Crate, position: [0, 0, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1, 1]}}
- {name: Far, position: [20, 0, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1, 1]}}
)");
    // With gravity off both boxes stay put: Crate lies inside the trigger from the start, and Far
    // is 20 units away.
    Step(3);
    EXPECT_FALSE(Object::Find("Crate"));
    EXPECT_TRUE(Object::Find("Far"));
}

}  // namespace
}  // namespace kerbside
