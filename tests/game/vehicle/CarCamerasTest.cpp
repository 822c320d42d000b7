#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "game/catalogue/CarTypeData.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/CharacterGroup.h"
#include "game/vehicle/Characters.h"
#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The lit test street with ground to drive on, a car in the right-hand lane and the chase camera on the main camera.
class CarCamerasTest : public SceneTest {
protected:
    void BuildStreet(const std::string& car) {
        Screen::Resize(1280, 720);
        Scenes::Load("TestStreet");
        engine->GetStage().RunLoads();
        Build(fmt::format(R"(
- name: Tarmac
  tag: Street
  MeshCollider:
    vertices: [[-400, 0, -400], [-400, 0, 400], [400, 0, 400], [400, 0, -400]]
    indices: [0, 1, 2, 0, 2, 3]
- {{name: Car, from: CarsPrefab/{}, position: [1.75, 0, -60]}}
)",
                          car),
              LoadMode::Additive);
        Named("Camera").Add<CarCameras>();
        Step();
    }
    Object& Camera() { return Named("Camera"); }
    Object& Car() { return Named("Car"); }

    /// Set KERBSIDE_SHOTS to a folder to look at the drive.
    void Keep(const std::string& name) {
        const char* folder = std::getenv("KERBSIDE_SHOTS");
        if (!folder) return;
        const Picture picture = engine->Get<Renderer>().Capture();
        ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
    }
};

TEST_F(CarCamerasTest, SwingsFromTheSideToBehindTheCarAndFollowsItDownTheStreet) {
    BuildStreet("ts_sed_007");
    StepSeconds(0.5f);
    // At the start the rig looks at the car from its side.
    const Vec3 side = Camera().Position() - Car().Position();
    EXPECT_GT(std::abs(Dot(Normalized(Flat(side)), Car().Right())), 0.2f);
    Keep("chase-start.png");

    CarCameras::instance->CamReady();
    VehicleControl& car = The<VehicleControl>("Car");
    car.CarAccelForward(1);
    for (const float seconds : {2.f, 4.f}) {
        StepSeconds(2);
        Keep(fmt::format("chase-{}s.png", seconds));
    }
    EXPECT_GT(car.speed, 20);
    const Vec3 behind = Car().Position() - Camera().Position();
    EXPECT_GT(Dot(Normalized(Flat(behind)), Car().Forward()), 0.9f) << "the camera trails the car";
    EXPECT_NEAR(Length(Flat(behind)), 6, 2.5f);
    EXPECT_GT(Camera().Position().y, Car().Position().y + 0.8f);
    EXPECT_GT(Dot(Camera().Forward(), Car().Forward()), 0.8f) << "and looks the way it drives";
}

TEST_F(CarCamerasTest, FramesALongVehicleFromFurtherBackAndHigher) {
    BuildStreet("ts_bus_001");
    CarCameras& rig = *CarCameras::instance;
    rig.carTypeData = CarTypeData::Load(VehicleTypes::BUS);
    rig.CamReady();
    The<VehicleControl>("Car").CarAccelForward(1);
    StepSeconds(5);
    Keep("chase-bus.png");
    const Vec3 behind = Car().Position() - Camera().Position();
    EXPECT_GT(Length(Flat(behind)), 11) << "the whole bus is in view";
    EXPECT_GT(Camera().Position().y - Car().Position().y, 4);
}

TEST_F(CarCamerasTest, TheRidersWalkToTheDoorAndGetInWhileTheCameraWatchesFromTheSide) {
    BuildStreet("ts_sed_007");
    Build("- {name: Characters, CharacterManager: {InGameCharacter: \"res:people/InGameCharacters\"}}",
          LoadMode::Additive);
    VehicleCharacterSettings& seats = The<VehicleCharacterSettings>("Car");
    seats.InstantiateCharacterInGame();
    ASSERT_TRUE(seats._characterManager);
    StepSeconds(0.6f);  // the group wakes its animators
    The<CharacterManager>("Characters").CheckForCharacterAnimation();
    StepSeconds(2.8f);
    Keep("riders-walking.png");
    InGameCharacterSettings& group = *seats._characterManager;
    const Vec3 door = seats.DoorWorldPos();
    for (const Ref<Animator>& rider : group.Characters)
        EXPECT_LT(Distance(Flat(rider->Owner().Position()), Flat(door)), 1.5f)
            << rider->Owner().Name() << " nears the door";
    StepSeconds(6);
    for (const Ref<Animator>& rider : group.Characters) {
        const Ref<CharacterToggleMesh> meshes = rider->Owner().Get<CharacterToggleMesh>();
        EXPECT_FALSE(meshes->meshes.front()->IsActiveSelf()) << rider->Owner().Name() << " is in the car";
    }
    EXPECT_EQ(CarCameras::instance->yawAngle, 0) << "the camera has swung behind the car";
}

TEST_F(CarCamerasTest, CycleButtonStepsTheStoredViewAndTellsTheCar) {
    BuildStreet("ts_sed_007");
    CarCameras& rig = *CarCameras::instance;
    int announced = 0;
    The<Cars>("Car").OnCamPosSet.AddListener(&rig, [&] { ++announced; });
    struct Case {
        int before, after;
        bool backView;
    };
    for (const Case& step : {Case{0, 1, false}, Case{1, 2, false}, Case{2, 0, true}, Case{3, 1, false}}) {
        CarCameras::camCounter.Set(step.before);
        const int heard = announced;
        rig.BackCam();
        EXPECT_EQ(CarCameras::camCounter(), step.after) << "from " << step.before;
        EXPECT_EQ(rig.isBackCam, step.backView) << "from " << step.before;
        EXPECT_EQ(announced, heard + 1);
    }
    // The third-person button alternates the view in front of the car and behind it.
    rig.NormalCam();
    EXPECT_EQ(rig.yawAngle, 180);
    rig.NormalCam();
    EXPECT_EQ(rig.yawAngle, 0);
    EXPECT_EQ(CarCameras::camCounter(), 3);
}

}  // namespace
}  // namespace kerbside
