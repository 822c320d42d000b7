/*
 * Builds a camera under a turned pivot from a scene text, runs a Step and compares the framing
 * with figures worked out by hand. Vehicle length, margin and a length-to-height ratio give the
 * view height; that height and the field of view give the distance the camera stands back. The
 * pivot takes its height from half the vehicle's height, and its extra pitch from the rotation
 * factor. Bounds have to be in place before the Step that reads them.
 */
#include "game/garage/AutoAdjustCamera.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "game/vehicle/Characters.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The classic view under its pivot, with a spawn point that may hold a car; no garage, so placement is immediate.
class AutoAdjustCameraTest : public SceneTest {
protected:
    void Open(std::string_view camera) {
        Build(fmt::format(R"(
- name: Pivot
  position: [3, 5, 4]
  rotation: [10, 30, 0]
  children:
    - {{name: Cam, position: [0, 0, -2], VirtualCamera: {{fieldOfView: 40}}, AutoAdjustCamera: {}}}
- {{name: SpawnPoint}}
)",
                          camera));
    }
    AutoAdjustCamera& Framing() { return *Object::Find("Cam")->Get<AutoAdjustCamera>(); }
    /// Metres back from the pivot that a view of `height` metres needs at 40 degrees.
    static float DistanceFor(float height, float multiplier) {
        // Half the height over the tangent of half the field of view: a height of 4 with
        // multiplier 1 gives 2 / 0.364, about 5.5 metres.
        return height * 0.5f * multiplier / std::tan(20 * DegToRad);
    }
};

TEST_F(AutoAdjustCameraTest, WithNothingToGoByItFramesALongVehicleAndTipsThePivotDown) {
    Open("{margin: 1.5, heightFactor: 0.3, rotationFactor: 0.5, distanceMultiplier: 2}");
    Step();
    const float height = 8.8f * 1.5f / 3.3f;
    const float distance = DistanceFor(height, 1);
    EXPECT_FLOAT_EQ(Framing().height, height);
    EXPECT_FLOAT_EQ(Framing().distance, distance) << "a 16:9 screen stands at the plain distance";
    EXPECT_NEAR(Object::Find("Cam")->LocalPosition().z, -distance, 1e-4f);
    const Ref<Object> pivot = Object::Find("Pivot");
    EXPECT_NEAR(pivot->Position().x, 3, 1e-4f);
    EXPECT_NEAR(pivot->Position().y, 0.5f - 0.3f, 1e-4f) << "half the default bounds' height, less the factor";
    EXPECT_NEAR(pivot->Position().z, 4, 1e-4f);
    // The view height counts as an arc on a circle of radius distance: 4 metres at 5.5 spans about
    // 41.7 degrees, and the factor 0.5 leaves 20.9 to add to the pivot's own 10.
    const float pitch = height * 360 * 0.5f / (distance * 2 * Pi);
    EXPECT_NEAR(pivot->Euler().x, 10 + pitch, 0.01f);
    EXPECT_NEAR(pivot->Euler().y, 30, 0.01f);
}

TEST_F(AutoAdjustCameraTest, ACarUnderTheSpawnPointIsFramedByItsOwnShapeClampedToTheRatios) {
    Screen::Resize(1400, 1000);
    Open("{margin: 1.2, heightFactor: 0.1, distanceMultiplier: 1.5, CarSpawnPoint: /SpawnPoint}");
    Build("- {name: Car, VehicleCharacterSettings: {}}", LoadMode::Additive);
    Object::Find("Car")->SetParent(Object::Find("SpawnPoint"));
    Object::Find("Car")->Get<VehicleCharacterSettings>()->vehicleBound = Bounds::Around({0, 1, 0}, {2, 1.6f, 6});
    Step();
    const float height = 6 * 1.2f / 2.5f;  // 6 / 1.6 is past the widest ratio
    EXPECT_FLOAT_EQ(Framing().height, height);
    EXPECT_FLOAT_EQ(Framing().distance, DistanceFor(height, 1.5f)) << "a 1.4:1 screen keeps the scene's multiplier";
    EXPECT_NEAR(Object::Find("Pivot")->Position().y, 0.8f - 0.1f, 1e-4f);
    EXPECT_NEAR(Object::Find("Pivot")->Euler().x, 10, 0.01f) << "no rotation factor, no turn";

    // Framing is worked out again on a later Step, so a changed bound is picked up: 3 / 2 is 1.5,
    // raised to 2, which gives a height of 1.8.
    Object::Find("Car")->Get<VehicleCharacterSettings>()->vehicleBound = Bounds::Around({0, 1, 0}, {2, 2, 3});
    Step();
    EXPECT_FLOAT_EQ(Framing().height, 3 * 1.2f / 2) << "a stubby car takes the narrowest ratio";
}

}  // namespace
}  // namespace kerbside
