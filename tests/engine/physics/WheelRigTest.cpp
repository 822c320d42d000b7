/*
 * Builds a car and its ground as scene text, runs the physics and checks how the car rests, holds,
 * drives, turns, hits walls and rolls on. The driving tests set the mode and steer of the car's
 * RigDriver, step time on, then read the body, the wheels and the paths that the driver recorded.
 * BuildCar() comes first, since Driver() and Body() look up the object named Car.
 */
#include <cstring>

#include "WheelRig.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr float PhysicsStep = 0.02f;    ///< seconds
constexpr float FortyKmh = 40 / 3.6f;   ///< metres a second
constexpr float TopSpeed = 220 / 2.7f;  ///< metres a second: the game's forward limit in its speed unit

class WheelRigTest : public SceneTest {
protected:
    WheelRigTest() { Types().Add<RigDriver>(); }

    void BuildSaloon(std::string position = "[0, 1.25, 0]", float slope = 0, std::string extra = "") {
        BuildCar(Saloon, std::move(position), slope, std::move(extra));
    }
    void BuildCar(const CarFigures& car, std::string position, float slope = 0, std::string extra = "") {
        Build(GroundYaml(slope) + CarYaml(car, std::move(position), fmt::format("[{}, 0, 0]", slope)) + extra);
        StepSeconds(1);  // settle on the springs
    }
    RigDriver& Driver() { return The<RigDriver>("Car"); }
    Rigidbody& Body() { return The<Rigidbody>("Car"); }

    /// Steps until `done` holds, and gives the seconds taken, or -1 after `limit` seconds.
    template <class Done>
    float StepUntil(Done done, float limit) {
        // The path gains one entry a physics step, so its growth gives the simulated time: 150 new
        // entries are 3 s. It must keep growing, or the limit is never reached.
        const size_t start = Driver().path.size();
        while (!done()) {
            Step();
            // Tested before `done` is asked again, so a goal met only on the step that passes the
            // limit still gives -1. A goal that holds at the outset gives 0.
            if (static_cast<float>(Driver().path.size() - start) * PhysicsStep > limit) return -1;
        }
        return static_cast<float>(Driver().path.size() - start) * PhysicsStep;
    }
};

TEST_F(WheelRigTest, RestsOnItsSprings) {
    BuildSaloon();
    for (const Ref<WheelCollider>& wheel : Driver().Wheels()) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit)) << wheel->Name();
        // A quarter of the weight of 1500 kg is 3679 N; the tolerance is about 4 percent of it.
        EXPECT_NEAR(hit.force, 1500 * 9.81f / 4, 150) << wheel->Name();
        EXPECT_NEAR(hit.normal.y, 1, 1e-4);
        EXPECT_EQ(hit.collider.Get(), &The<MeshCollider>("Ground"));
        Vec3 position;
        Quat rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.4f, 0.03f) << "the wheel stands on the ground";
    }
    // The origin lies 0.8 m above the centre of mass, so 1.2 m puts that centre 0.4 m above the
    // ground. Built at 1.25 m, the car has sunk 5 cm.
    EXPECT_NEAR(Body().Position().y, 1.2f, 0.03f);
    EXPECT_TRUE(Driver().finite);
}

// A wheel at rest keeps what lies around it from step to step; what code does to the statics under it must still
// reach it at once.
TEST_F(WheelRigTest, FindsTheStaticsThatAppearMoveOrGoUnderAWheelAtRest) {
    // The plank is 0.1 m thick with its centre at 0.05 m, so it lies on the ground with its top at
    // 0.1 m. It starts inactive, and the first check must still find the ground.
    BuildSaloon("[0, 1.25, 0]", 0, R"(
- {name: Plank, active: false, position: [-0.78, 0.05, 1.35], BoxCollider: {size: [0.8, 0.1, 0.8]}}
)");
    const auto under = [&] {
        WheelHit hit;
        return The<WheelCollider>("FrontLeft").GetGroundHit(hit) ? hit.collider.Get() : nullptr;
    };
    const Collider* ground = &The<MeshCollider>("Ground");
    const Collider* plank = &The<BoxCollider>("Plank");
    ASSERT_EQ(under(), ground);
    Object& board = Named("Plank");
    board.SetActive(true);
    // With one Step() between a change and its check, a wheel that went on using its kept
    // surroundings would fail.
    Step();
    EXPECT_EQ(under(), plank) << "laid under the wheel";
    board.SetPosition({5, 0.05f, 1.35f});
    Step();
    EXPECT_EQ(under(), ground) << "moved away";
    board.SetPosition({-0.78f, 0.05f, 1.35f});
    Step();
    EXPECT_EQ(under(), plank) << "moved back";
    board.SetActive(false);
    Step();
    EXPECT_EQ(under(), ground) << "taken away";
    Named("Ground").SetActive(false);
    Step();
    EXPECT_EQ(under(), nullptr) << "nothing left below";
}

TEST_F(WheelRigTest, HoldsOnASlopeWithItsBrakesWithoutCreeping) {
    const float tenPercent = std::atan(0.1f) * RadToDeg;
    struct Case {
        float heading;  ///< degrees: downhill, or uphill
        RigDriver::Mode mode;
        bool holds;
    };
    for (const Case& test : {Case{0, RigDriver::Mode::Brake, true}, Case{180, RigDriver::Mode::Brake, true},
                             Case{0, RigDriver::Mode::Coast, false}}) {
        BuildSaloon("[0, 1.25, 0]", tenPercent);
        // The heading turns the car about its own up axis and the ground's tilt comes on top, so
        // the wheels stay parallel to the slope. In the other order a heading of 180 would tilt
        // the car against it.
        Named("Car").SetRotation(Named("Ground").Rotation() * AngleAxis(test.heading, Axis::Up));
        Driver().mode = test.mode;
        // Two seconds let the turned car settle before its place is marked; otherwise that
        // movement would count as creeping.
        StepSeconds(2);
        const Vec3 parked = Body().Position();
        StepSeconds(10);
        const float moved = Distance(Body().Position(), parked);
        if (test.holds) {
            EXPECT_LT(moved, 0.01f) << "facing " << test.heading;
            EXPECT_LT(Length(Body().Velocity()), 0.01f) << "facing " << test.heading;
        } else {
            // Without friction a slope of 5.71 degrees gives 0.98 m/s², some 68 m over these ten
            // seconds. The case shows that the brakes are what holds the other two.
            EXPECT_GT(moved, 5) << "without brakes it rolls away";
        }
        EXPECT_TRUE(Driver().finite);
    }
}

TEST_F(WheelRigTest, AcceleratesAndStopsInAStraightLine) {
    for (const CarFigures* car : {&Saloon, &Bus}) {
        BuildCar(*car, fmt::format("[0, {}, 0]", car->centerHeight + 0.85f));
        StepSeconds(3);  // long enough for a body without wheels to fall asleep
        EXPECT_FALSE(Body().IsSleeping());
        RigDriver& driver = Driver();
        driver.mode = RigDriver::Mode::Throttle;
        const float toForty = StepUntil([&] { return driver.ForwardSpeed() >= FortyKmh; }, 20);
        ASSERT_GT(toForty, 0) << car->name;
        for (const Ref<WheelCollider>& wheel : driver.Wheels()) EXPECT_GT(wheel->Rpm(), 150) << wheel->Name();
        const Vec3 braking = Body().Position();
        driver.mode = RigDriver::Mode::Pedal;
        // The pedal leaves the engine pulling, so the stop counts as reached just above standstill
        // rather than at exactly 0.
        ASSERT_GT(StepUntil([&] { return driver.ForwardSpeed() < 0.05f; }, 20), 0) << car->name;
        const float stopping = Distance(Body().Position(), braking);
        std::printf("%s: 0 to 40 km/h in %.2f s (table %.1f s); stops from 40 in %.1f m (table %.1f m)\n",
                    car->name.data(), toForty, car->toForty, stopping, car->stopFromForty);
        EXPECT_GT(toForty, car->toForty / 2) << car->name;
        EXPECT_LT(toForty, car->toForty * 2) << car->name;
        EXPECT_GT(stopping, car->stopFromForty / 2) << car->name;
        EXPECT_LT(stopping, car->stopFromForty * 2) << car->name;
        EXPECT_NEAR(Body().Position().x, 0, 0.1f) << car->name << " runs straight";
        EXPECT_NEAR(Body().Rotation().y, 0, 0.01f) << car->name << " does not yaw";
        EXPECT_TRUE(driver.finite);
    }
}

TEST_F(WheelRigTest, TurnsACircleAtFullLock) {
    for (const CarFigures* car : {&Saloon, &Bus}) {
        BuildCar(*car, fmt::format("[0, {}, 0]", car->centerHeight + 0.85f));
        RigDriver& driver = Driver();
        driver.mode = RigDriver::Mode::Cruise;
        driver.steer = 1;
        StepSeconds(10);
        const size_t from = driver.path.size();
        // At 3 m/s this covers 75 m. Half a circle already spans its diameter, so that is enough
        // for circles up to about 47 m across.
        StepSeconds(25);
        // Takes the greatest distance between two points recorded since `from`, when the car was
        // already circling steadily. The 25 s give about 1250 points and 780,000 pairs.
        const auto across = [&](const std::vector<Vec3>& path) {
            float diameter = 0;
            for (size_t i = from; i < path.size(); ++i) {
                for (size_t j = i + 1; j < path.size(); ++j) {
                    diameter = std::max(diameter, Distance(Flat(path[i]), Flat(path[j])));
                }
            }
            return diameter;
        };
        const float centre = across(driver.path), outerWheel = across(driver.frontLeftPath);
        std::printf(
            "%s: turning circle at full lock and 3 m/s: %.1f m by the outer front wheel, %.1f m by the "
            "centre (table %.1f m)\n",
            car->name.data(), outerWheel, centre, car->circle);
        EXPECT_GT(outerWheel, car->circle * 0.8f) << car->name;
        EXPECT_LT(outerWheel, car->circle * 1.2f) << car->name;
        EXPECT_GT(outerWheel, centre);
        EXPECT_TRUE(driver.finite);
    }
}

TEST_F(WheelRigTest, DoesNotTunnelThroughAWallAtTopSpeed) {
    // A wall 0.3 m thick, 30 m ahead; the car hits it square, offset, and at an angle.
    const std::string wall = R"(
- name: Wall
  position: [0, 1.5, 30]
  BoxCollider: {size: [80, 3, 0.3]}
)";
    // At top speed the car covers 1.63 m a step, over five times the wall's thickness. At -35
    // degrees it drifts 21 m sideways on its way, which with the offset stays within the wall's 40
    // m to either side.
    for (const float offset : {0.f, 2.5f, -4.f}) {
        for (const float yaw : {0.f, 20.f, -35.f}) {
            BuildSaloon(fmt::format("[{}, 1.25, 0]", offset), 0, wall);
            Named("Car").SetRotation(AngleAxis(yaw, Axis::Up));
            Body().SetVelocity(Named("Car").Forward() * TopSpeed);
            StepSeconds(2);
            float furthest = -1000;
            // The whole path is searched, so a car that passed the wall and came back would still
            // be found.
            for (const Vec3& place : Driver().path) furthest = std::max(furthest, place.z);
            EXPECT_LT(furthest, 30) << "offset " << offset << ", yaw " << yaw;
            EXPECT_TRUE(Driver().finite);
        }
    }
}

TEST_F(WheelRigTest, SubStepsStopASmallFastBodyAtAThinWall) {
    // One step carries a ball at the car's top speed 1.6 m: past a 0.3 m wall without sub-steps.
    Build(R"(
- name: Wall
  position: [0, 0, 10]
  BoxCollider: {size: [10, 10, 0.3]}
- name: Ball
  Rigidbody: {useGravity: false}
  SphereCollider: {radius: 0.2}
)");
    // The starts shift where the steps fall around the wall, which spans 9.85 to 10.15 m. At 1.63
    // m a step, a ball from 0 would go from 9.78 to 11.41 m, while one from 0.3 would land inside
    // at 10.08 m.
    for (const float start : {0.f, 0.3f, 0.7f, 1.1f}) {
        Named("Ball").SetPosition({0, 0, start});
        The<Rigidbody>("Ball").SetVelocity({0, 0, TopSpeed});
        StepSeconds(0.5f);
        EXPECT_LT(Named("Ball").Position().z, 10) << "from " << start;
    }
}

TEST_F(WheelRigTest, NeverReachesNaNHoweverItLands) {
    BuildSaloon("[0, 4, 0]");
    Named("Car").SetRotation(FromEuler(25, 40, 70));
    RigDriver& driver = Driver();
    driver.mode = RigDriver::Mode::Throttle;
    driver.steer = -1;
    for (int second = 0; second < 12; ++second) {
        driver.mode = second % 3 == 2 ? RigDriver::Mode::Brake : RigDriver::Mode::Throttle;
        driver.steer = -driver.steer;
        StepSeconds(1);
    }
    EXPECT_TRUE(driver.finite);
    // `finite` covers poses and velocities only, so the wheels' speeds are looked at separately.
    for (const Ref<WheelCollider>& wheel : driver.Wheels()) EXPECT_TRUE(std::isfinite(wheel->Rpm()));
}

TEST_F(WheelRigTest, RunsTheSameTwiceBitForBit) {
    // The registration is repeated here because the second run follows Restart(). The path is
    // returned as a copy, which outlives the scene it was recorded in.
    const auto run = [&] {
        Types().Add<RigDriver>();
        BuildSaloon();
        RigDriver& driver = Driver();
        driver.mode = RigDriver::Mode::Throttle;
        driver.steer = 0.4f;
        StepSeconds(3);
        driver.mode = RigDriver::Mode::Brake;
        StepSeconds(2);
        return driver.path;
    };
    const std::vector<Vec3> first = run();
    Restart();
    const std::vector<Vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats, as 0 and -0 would differ. The sizes must
    // agree first, since memcmp reads the same length from both.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
    EXPECT_GT(Distance(first.front(), first.back()), 5) << "the run went somewhere";
}

/// Moves its kinematic body straight ahead at `speed`, as a follower glides a far car along its lane.
class Glider : public Component {
public:
    float speed = 0;  ///< metres a second

private:
    // Sets a target one step ahead, 0.2 m at 10 m/s and 0.02 s, and leaves the body alone once it
    // is dynamic.
    void OnPhysicsStep() override {
        const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
        if (body->IsKinematic()) body->MovePosition(Owner().Position() + Owner().Forward() * speed * Time::Delta());
    }
};

// A car that glided kinematically rolls on at the speed it glided once it is let go: its wheels, still meanwhile,
// roll with it from the first step, so that it neither brakes against their grip nor pitches, sinks or bounces.
TEST_F(WheelRigTest, RollsOnAtItsSpeedWhenLetGoAfterGliding) {
    Types().Add<Glider>();
    BuildSaloon();
    const float height = Named("Car").Position().y;
    Glider& glider = Named("Car").Add<Glider>();
    glider.speed = 10;
    Body().SetKinematic(true);
    StepSeconds(1);
    Body().SetKinematic(false);
    glider.SetEnabled(false);
    float slowest = INFINITY, worstPitch = 0, worstDrop = 0;
    // One second of frames, checked one by one: a dip that recovers by the end still counts.
    for (int frame = 0; frame < CeilToInt(1 / FrameSeconds); ++frame) {
        Step();
        slowest = std::min(slowest, Driver().ForwardSpeed());
        // The height of the unit forward vector is the sine of the pitch, so 0.01 is about 0.6
        // degrees.
        worstPitch = std::max(worstPitch, std::abs(Named("Car").Forward().y));
        worstDrop = std::max(worstDrop, std::abs(Named("Car").Position().y - height));
    }
    EXPECT_GT(slowest, 9.5f) << "metres a second, coasting on from 10";
    EXPECT_LT(worstPitch, 0.01f) << "the nose's rise or fall, as a share";
    EXPECT_LT(worstDrop, 0.02f) << "metres up or down";
}

}  // namespace
}  // namespace kerbside
