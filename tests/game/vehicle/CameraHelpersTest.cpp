/*
 * Tests two aids for the camera and for parking. A trigger zone shortens the chase camera's
 * distance while obstacles stand in it, which is checked by moving crates in and out. The parking
 * helpers find where a line meets a plane or another line in the ground plane, and report whether
 * there is such a point.
 */
#include "engine/physics/Colliders.h"
#include "game/vehicle/AutoParking.h"
#include "game/vehicle/CameraHelpers.h"
#include "game/vehicle/CarCameras.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class CameraHelpersTest : public SceneTest {};

TEST_F(CameraHelpersTest, TheCameraStaysDuckedUntilTheLastObstacleLeaves) {
    Build(R"(
- {name: Camera, CarCameras: {}}
- {name: Zone, BoxCollider: {size: [4, 4, 4], trigger: true}, CameraDuck: {}}
- {name: Crate1, tag: Obstacle, position: [0, 0, 50], BoxCollider: {size: [1, 1, 1]}, Rigidbody: {kinematic: true}}
- {name: Crate2, tag: Obstacle, position: [0, 0, 60], BoxCollider: {size: [1, 1, 1]}, Rigidbody: {kinematic: true}}
)");
    CarCameras& rig = The<CarCameras>("Camera");
    rig.stopCameraUpdate = true;  // without a car the rig keeps what the zone writes
    StepSeconds(1);
    for (const char* crate : {"Crate1", "Crate2"}) Named(crate).SetPosition(Vec3(0));
    StepSeconds(0.5f);
    EXPECT_EQ(The<CameraDuck>("Zone").obstructors, 2);
    EXPECT_EQ(rig.distance, 6) << "ducked";
    Named("Crate1").SetPosition({0, 0, 50});
    // One crate has left and one remains: the zone has to count its obstacles, since a plain flag
    // would clear here and release the camera too early.
    StepSeconds(0.5f);
    EXPECT_EQ(rig.distance, 6) << "one obstacle is still in the way";
    Named("Crate2").SetPosition({0, 0, 60});
    StepSeconds(0.5f);
    EXPECT_NEAR(rig.distance, 13.33f, 1e-4f) << "clear again";
    EXPECT_EQ(The<CameraDuck>("Zone").obstructors, 0);
}

TEST_F(CameraHelpersTest, ParkingAimsWhereTheCarsLineCrossesTheSpot) {
    Vec3 crossing;
    // The line runs from z = -5 along z, and the plane faces z through z = 2, so they meet at z =
    // 2. The x of 3 only places the plane's point and must not shift the result.
    ASSERT_TRUE(AutoParking::LinePlaneIntersection(crossing, {0, 0, -5}, {0, 0, 1}, {0, 0, 1}, {3, 0, 2}));
    EXPECT_NEAR(Distance(crossing, {0, 0, 2}), 0, 1e-5f);
    EXPECT_FALSE(AutoParking::LinePlaneIntersection(crossing, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 2}))
        << "a line along the plane never crosses it";
    // A miss also resets the result, which still held the crossing found before.
    EXPECT_EQ(crossing, Vec3(0));
    ASSERT_TRUE(AutoParking::LineLineIntersection(crossing, {0, 0, 0}, {1, 0, 0}, {2, 0, -3}, {0, 0, 1}));
    EXPECT_NEAR(Distance(crossing, {2, 0, 0}), 0, 1e-5f);
    EXPECT_FALSE(AutoParking::LineLineIntersection(crossing, {0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {1, 0, 0}));
}

}  // namespace
}  // namespace kerbside
