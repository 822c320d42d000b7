/*
 * Drives real car prefabs down a test street and checks where the chase camera stands, where it
 * looks and what it draws. BuildStreet() puts the camera rig on the street's own camera, while
 * BuildLevelStreet() uses the level template's cameras and the calls a lesson makes. The tests
 * then step simulated seconds, because the rig moves gradually, and measure the camera against the
 * car. They cover the swing at the start, long and tall vehicles, riders getting in, the stored
 * view counter and the camera buttons. Frames can be kept as pictures for viewing.
 */
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/FileIo.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "game/catalogue/CarTypeData.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/CarLink.h"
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
        BuildGround(car);
        Named("Camera").Add<CarCameras>();
        Step();
    }
    /// The street with the level template's own cameras in place of the street's, wired as a lesson wires them
    /// when its car is placed and play begins.
    void BuildLevelStreet(const std::string& car) {
        BuildGround(car);
        // The street's camuera is switched off so that the template's main camera is the one that
        // is measured and drawn.
        Named("Camera").SetActive(false);
        Resources::LoadTemplate("play/Level")->FindChild("Cameras")->Instantiate();
        // The rig gets its car before its first frame and is started only after that frame.
        CarLink::AimChaseCamera(Car());
        Step();
        CarLink::StartChaseCamera();
    }
    void BuildGround(const std::string& car) {
        Screen::Resize(1280, 720);
        Scenes::Load("TestStreet");
        // The load is carried out here, before the additive build, so that the ground and the car
        // join the loaded street.
        engine->GetStage().RunLoads();
        // The text passes through fmt: doubled braces come out as single ones, and the lone pair
        // takes the car's name.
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
    }
    Object& Camera() { return *Object::FindWithTag("MainCamera"); }
    /// How far the camera stands outside the car's shell (m); negative inside it.
    float ClearanceFromShell() {
        const Object& shell = Named("Shell");
        const Vec3 half = shell.Get<BoxCollider>()->Size() * 0.5f;
        // Turning the offset into the shell's own frame lets the box be compared axis by axis,
        // whichever way the car faces.
        const Vec3 local = Inverse(shell.Rotation()) * (Camera().Position() - shell.Position());
        const Vec3 outside = glm::abs(local) - half;
        // The largest excess over the half size decides. With half sizes 1, 0.7, 2.5 and the
        // camera at 0, 1.7, -6, the excesses are -1, 1 and 3.5, so it stands 3.5 m clear. All
        // three must be negative for a point inside.
        return std::max({outside.x, outside.y, outside.z});
    }
    /// The drawn frame's mean brightness, 0..255.
    float FrameBrightness() {
        const Picture picture = engine->Get<Renderer>().Capture();
        double sum = 0;
        for (size_t i = 0; i < picture.pixels.size(); i += Picture::Channels)
            sum += (picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2]) / 3.0;
        // The array holds several channels per pixel, so its size is divided by their number to
        // get the pixel count.
        return static_cast<float>(sum / (picture.pixels.size() / Picture::Channels));
    }
    Object& Car() { return Named("Car"); }

    /// Set KERBSIDE_SHOTS to a folder to look at the drive.
    void Keep(const std::string& name) {
        const char* folder = std::getenv("KERBSIDE_SHOTS");
        if (!folder) return;
        const Picture picture = engine->Get<Renderer>().Capture();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
    }
};

TEST_F(CarCamerasTest, SwingsFromTheSideToBehindTheCarAndFollowsItDownTheStreet) {
    BuildStreet("ts_sed_007");
    StepSeconds(0.5f);
    // At the start the rig looks at the car from its side.
    const Vec3 side = Camera().Position() - Car().Position();
    // At least a fifth of the horizontal direction must point sideways, which rules out a camera
    // straight behind or in front.
    EXPECT_GT(std::abs(Dot(Normalized(Flat(side)), Car().Right())), 0.2f);
    EXPECT_NEAR(Length(Flat(side)), 6, 0.5f) << "from its first frame at the preset's distance, not inside the car";
    Keep("chase-start.png");

    // Play begins with this call, which sends the camera from the side to its place behind the
    // car.
    CarCameras::instance->CamReady();
    VehicleControl& car = The<VehicleControl>("Car");
    car.CarAccelForward(1);
    // The values are total times for the picture names; each turn steps two more seconds, so they
    // read 2 and 4.
    for (const float seconds : {2.f, 4.f}) {
        StepSeconds(2);
        Keep(fmt::format("chase-{}s.png", seconds));
    }
    EXPECT_GT(car.speed, 20);
    const Vec3 behind = Car().Position() - Camera().Position();
    // A product above 0.9 keeps the camera within about 26 degrees of straight behind.
    EXPECT_GT(Dot(Normalized(Flat(behind)), Car().Forward()), 0.9f) << "the camera trails the car";
    EXPECT_NEAR(Length(Flat(behind)), 6, 2.5f);
    EXPECT_GT(Camera().Position().y, Car().Position().y + 0.8f);
    EXPECT_GT(Dot(Camera().Forward(), Car().Forward()), 0.8f) << "and looks the way it drives";
}

TEST_F(CarCamerasTest, FramesALongOrTallVehicleFromFurtherBackAndHigher) {
    struct Case {
        const char* car;
        VehicleTypes kind;
        float behind;  ///< m, at least, so that the whole vehicle is in view
        float above;   ///< m over the car's origin, at least
    };
    for (const Case& test :
         {Case{"ts_bus_001", VehicleTypes::BUS, 11, 4}, Case{"ts_svg_001", VehicleTypes::MONSTER_CAR, 7.5f, 3.6f}}) {
        SCOPED_TRACE(test.car);
        BuildStreet(test.car);
        CarCameras& rig = *CarCameras::instance;
        // The vehicle type's data goes in before CamReady(), so that the swing already heads for
        // the larger distance.
        rig.carTypeData = CarTypeData::Load(test.kind);
        rig.CamReady();
        The<VehicleControl>("Car").CarAccelForward(1);
        StepSeconds(5);
        Keep(fmt::format("chase-{}.png", test.car));
        const Vec3 behind = Car().Position() - Camera().Position();
        EXPECT_GT(Length(Flat(behind)), test.behind);
        EXPECT_GT(Camera().Position().y - Car().Position().y, test.above);
    }
}

TEST_F(CarCamerasTest, TheRidersWalkToTheDoorAndGetInWhileTheCameraWatchesFromTheSide) {
    BuildStreet("ts_sed_007");
    Build("- {name: Characters, CharacterManager: {InGameCharacter: \"res:people/InGameCharacters\"}}",
          LoadMode::Additive);
    VehicleCharacterSettings& seats = The<VehicleCharacterSettings>("Car");
    // Creates the group of riders and fills _characterManager, which everything below goes
    // through.
    seats.InstantiateCharacterInGame();
    ASSERT_TRUE(seats._characterManager);
    StepSeconds(0.6f);  // the group wakes its animators
    The<CharacterManager>("Characters").CheckForCharacterAnimation();
    // Long enough for the riders to reach the door but not to be inside; the six seconds further
    // down cover getting in.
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
        // A rider in the car is recognised by its first mesh being switched off; the object itself
        // stays.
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
    // Cycling runs 0, 1, 2 and back to 0, and only view 0 counts as the back view. The
    // third-person view stores 3, and cycling from there goes on to 1.
    for (const Case& step : {Case{0, 1, false}, Case{1, 2, false}, Case{2, 0, true}, Case{3, 1, false}}) {
        CarCameras::camCounter.Set(step.before);
        const int heard = announced;
        rig.BackCam();
        EXPECT_EQ(CarCameras::camCounter(), step.after) << "from " << step.before;
        EXPECT_EQ(rig.isBackCam, step.backView) << "from " << step.before;
        // The car hears of each press exactly once, whichever view it leads to.
        EXPECT_EQ(announced, heard + 1);
    }
    // The third-person button alternates the view in front of the car and behind it.
    rig.NormalCam();
    EXPECT_EQ(rig.yawAngle, 180);
    rig.NormalCam();
    EXPECT_EQ(rig.yawAngle, 0);
    // Both presses leave the counter at 3, so the front and rear sides of this view are told apart
    // by the yaw alone.
    EXPECT_EQ(CarCameras::camCounter(), 3);
}

TEST_F(CarCamerasTest, AFrozenCameraBacksOffFurtherOnlyInTheOlderSnowRainAndCityTestModes) {
    BuildStreet("ts_sed_007");
    CarCameras& rig = *CarCameras::instance;
    rig.stopCameraUpdate = true;
    const auto press = [&] {
        // Each press starts from the same distance and view, so the cases do not build on one
        // another.
        rig.distance = 6;
        CarCameras::camCounter.Set(0);
        rig.BackCam();
        StepSeconds(3);
        return rig.distance;
    };
    // The step transition only rises from 0.67: to 5 leaves 6 as it is, to 7 runs two steps of 0.633.
    EXPECT_FLOAT_EQ(press(), 6) << "without the older holder";
    Build("- {name: Legacy, GameConstants: {}}", LoadMode::Additive);
    using Modes = GameConstants::Modes;
    for (const auto& [mode, distance] :
         {std::pair{Modes::Free, 6.f}, std::pair{Modes::Licence_test, 6.f}, std::pair{Modes::City_test, 7.27f},
          std::pair{Modes::Snow, 7.27f}, std::pair{Modes::Rain, 7.27f}}) {
        // Free and Licence_test keep the distance of 6; the other three modes end at 6 + 2 x 0.633
        // = 7.27.
        GameConstants::constants->currentMode = mode;
        EXPECT_NEAR(press(), distance, 0.01f) << EnumName(mode);
    }
}

TEST_F(CarCamerasTest, EveryViewTheCameraButtonsReachStaysOutsideTheCarAndShowsIt) {
    // The HUD's buttons once stepped a view that stood inside the car's shell, which drew a black screen.
    struct Press {
        const char* name;
        void (*press)();
    };
    const Press cycle{"cycle", &CarLink::NextCameraView}, third{"third person", &CarLink::NormalCameraView};
    struct Vehicle {
        const char* name;
        VehicleTypes kind;
    };
    for (const auto& [vehicle, kind] :
         {Vehicle{"ts_sed_007", VehicleTypes::SEDAN}, Vehicle{"ts_bus_001", VehicleTypes::BUS}}) {
        // The whole street is built again for each vehicle, so the rig must be looked up afresh
        // afterwards.
        BuildLevelStreet(vehicle);
        ASSERT_TRUE(CarCameras::instance) << "the level's main camera carries the chase camera";
        CarCameras::instance->carTypeData = CarTypeData::Load(kind);
        StepSeconds(3);
        int pressed = 0;
        // Four cycles go past every view of the cycle, two third-person presses show that view
        // from both sides, and the last cycle checks the way out of it.
        for (const Press& press : {cycle, cycle, cycle, cycle, third, third, cycle}) {
            press.press();
            // The camera needs time to reach its new place; measuring at once would still describe
            // the view before.
            StepSeconds(2.5f);
            // Counts the press while building the label, so the picture name below already carries
            // the new number.
            const std::string view = fmt::format("{} after {} presses, the last {}", vehicle, ++pressed, press.name);
            Keep(fmt::format("buttons-{}-{}.png", vehicle, pressed));
            EXPECT_GT(ClearanceFromShell(), 0.5f) << view;
            const Vec3 towards = Normalized(Car().Position() - Camera().Position());
            // Above 0.8 the car lies within about 37 degrees of the camera's line of sight.
            EXPECT_GT(Dot(Camera().Forward(), towards), 0.8f) << view << ": the camera looks at the car";
            // A black frame averages near 0 of 255, so this catches a view that is blocked even
            // though its position and direction pass.
            EXPECT_GT(FrameBrightness(), 60) << view;
        }
    }
}

}  // namespace
}  // namespace kerbside
