/*
 * Builds small scenes from text, steps them frame by frame and compares the object Main, which
 * carries the CameraBrain, with positions and directions worked out by hand. The brain picks a
 * virtual camera and moves Main to it, so most checks read Main and not the virtual camera. Thirty
 * steps make a second, which ties the step counts to the blend and turn times in the scenes.
 */
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/FreeLookCamera.h"
#include "kits/cameras/TargetGroup.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Stands in for the real camera's lens.
class Lens : public Component {
public:
    static void Describe(Type<Lens>& type) { type.Field("fieldOfView", &Lens::fieldOfView); }
    float fieldOfView = 0;
};

class CamerasTest : public SceneTest {
protected:
    CamerasTest() { Types().Add<Lens>(); }
    // The reader is static, and the free-look test's lambda refers to that test's local variables,
    // so it must be cleared before a later test steps a rig.
    ~CamerasTest() override { FreeLookCamera::SetAxisReader(nullptr); }

    Object& Brain() { return Named("Main"); }
    void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
        EXPECT_LT(Distance(actual, expected), tolerance) << fmt::format("({}, {}, {})", actual.x, actual.y, actual.z);
    }
};

TEST_F(CamerasTest, TheBrainBlendsToTheCameraOfHighestPriorityAndCutsOnRequest) {
    Build(R"(
- {name: Main, VirtualCamera: {priority: 0}, Lens: {}, CameraBrain: {blendSeconds: 1, blendCurve: [[0, 0], [1, 1]]}}
- {name: Near, position: [0, 0, 0], VirtualCamera: {priority: 10, fieldOfView: 60}}
- {name: Far, position: [10, 0, 0], VirtualCamera: {priority: 5, fieldOfView: 40}}
- {name: Side, position: [0, 0, 10], VirtualCamera: {priority: 20, enabled: false}}
)");
    Step();
    ExpectNear(Brain().Position(), {0, 0, 0});
    The<VirtualCamera>("Far").SetPriority(20);
    Step();  // goes live; the blend starts from the old view
    // Fifteen steps are half of the one-second blend and the curve is a straight line: x is
    // halfway from 0 to 10, the view angle halfway from 60 to 40.
    Step(15);
    ExpectNear(Brain().Position(), {5, 0, 0});
    EXPECT_NEAR(The<Lens>().fieldOfView, 50, 1e-3f);
    EXPECT_TRUE(The<CameraBrain>().IsBlending());
    Step(15);
    ExpectNear(Brain().Position(), {10, 0, 0});
    EXPECT_FALSE(The<CameraBrain>().IsBlending());

    // Of equal priorities the one enabled last wins; a cut skips the blend.
    The<CameraBrain>().Cut();
    The<VirtualCamera>("Side").SetEnabled(true);
    // Side now ties with Far at 20. Cut came before the change, so one step must bring the whole
    // view over.
    Step();
    EXPECT_EQ(The<CameraBrain>().LiveCamera().Get(), &The<VirtualCamera>("Side"));
    ExpectNear(Brain().Position(), {0, 0, 10});
}

TEST_F(CamerasTest, AFollowSettlesBehindItsTargetAndLooksAtIt) {
    Build(R"(
- {name: Main, CameraBrain: {}}
- {name: Car}
- {name: Chase, VirtualCamera: {follow: /Car, lookAt: /Car, followOffset: [0, 2, -6], followDamping: 0.5}}
)");
    Step();
    ExpectNear(Brain().Position(), {0, 2, -6});

    Object& car = Named("Car");
    car.SetPosition({10, 0, 0});
    car.SetEuler({0, 90, 0});  // facing +X, so behind it is -X
    Step();
    const float firstStep = Brain().Position().x;
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 4);
    StepSeconds(4);
    // The offset turns with the car: 6 m behind x 10 is x 4, at height 2, and from there the car
    // lies along (6, -2, 0).
    ExpectNear(Brain().Position(), {4, 2, 0}, 0.01f);
    ExpectNear(Brain().Forward(), Normalized(Vec3(6, -2, 0)), 0.01f);
}

TEST_F(CamerasTest, AFreeLookRigOrbitsWithItsAxesAndRecentres) {
    Build(R"(
- {name: Main, CameraBrain: {}}
- {name: Car, position: [0, 0, 5]}
- name: Orbit
  FreeLookCamera: {follow: /Car, lookAt: /Car, followDamping: 0, xAxis: {maxSpeed: 90}, yAxis: {maxSpeed: 0.5},
                   recentering: {enabled: true, waitSeconds: 0.2, seconds: 0.5}}
)");
    float turning = 1;
    float rising = 0;
    FreeLookCamera::SetAxisReader([&](std::string_view axis) { return axis == "Mouse X" ? turning : rising; });
    Step(30);  // a second at full speed: a quarter turn to the left of behind
    ExpectNear(Brain().Position(), {-3, 2.5f, 5}, 0.01f);
    ExpectNear(Brain().Forward(), Normalized(Vec3(3, -2.5f, 0)), 0.01f);

    turning = 0;
    rising = 1;
    Step(15);  // half a second at half a rig a second: halfway from the middle to the top
    EXPECT_NEAR(The<FreeLookCamera>().YAxis().value, 0.75f, 1e-3f);
    // The turn input has rested longer than the 0.2 s wait, so the rig may already be swinging
    // back; height and ground distance do not depend on that.
    EXPECT_NEAR(Brain().Position().y, 3.5f, 0.01f);
    EXPECT_NEAR(Distance(Flat(Brain().Position()), {0, 0, 5}), 2.375f, 0.01f);

    rising = 0;
    StepSeconds(1.5f);
    // Recentring undoes the turn but not the climb: z is 2.625, the height still 3.5.
    ExpectNear(Brain().Position(), {0, 3.5f, 5 - 2.375f}, 0.01f);
}

TEST_F(CamerasTest, ATargetGroupIsFramedWholeAndWeightsMoveItsCentre) {
    Build(R"(
- {name: Main, CameraBrain: {}}
- {name: Left, position: [-5, 0, 20]}
- {name: Right, position: [5, 0, 20]}
- name: Pair
  TargetGroup: {members: [{target: /Left}, {target: /Right}]}
- name: Wide
  VirtualCamera: {follow: /Pair, lookAt: /Pair, followSpace: World, followOffset: [0, 0, -1], fieldOfView: 60}
)");
    Step();
    const Object& camera = Brain();
    ExpectNear(camera.Forward(), Axis::Forward);
    for (const char* name : {"Left", "Right"}) {
        const Vec3 towards = Named(name).Position() - camera.Position();
        // Takes each member as a ball of radius 1 and adds the angle it covers beyond its centre;
        // the sum must stay inside 30 degrees, half the view angle.
        const float edge = Angle(camera.Forward(), towards) + std::asin(1 / Length(towards)) * RadToDeg;
        EXPECT_LT(edge, 30) << name;
        EXPECT_GT(edge, 20) << name << " is framed, not lost in the distance";
    }

    TargetGroup& pair = The<TargetGroup>();
    pair.Clear();
    pair.AddMember(Named("Left"), 1, 1);
    pair.AddMember(Named("Right"), 3, 1);
    // (-5 * 1 + 5 * 3) / 4 = 2.5; Left is then 7.5 m away, and its own radius of 1 makes 8.5.
    ExpectNear(pair.Centre(), {2.5f, 0, 20});
    EXPECT_NEAR(pair.Radius(), 8.5f, 1e-3f);
}

}  // namespace
}  // namespace kerbside
