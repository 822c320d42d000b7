// The controller's own rules, on a real car of the fleet.
#include "CarRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

/// Notes the car's state in every physics step.
class StepRecorder : public Component {
public:
    static void Describe(Type<StepRecorder>&) {}
    std::vector<float> throttle;
    std::vector<std::pair<float, float>> frontTorques;  ///< motor, brake
    std::vector<float> frontGrip;                       ///< forward stiffness

private:
    // Adds one entry to each list per step, so the same index in all three refers to the same
    // moment.
    void OnPhysicsStep() override {
        const VehicleControl& car = *Get<VehicleControl>();
        throttle.push_back(car.accel);
        frontTorques.emplace_back(car.Wheels()[0].collider->motorTorque, car.Wheels()[0].collider->brakeTorque);
        frontGrip.push_back(car.Wheels()[0].collider->forwardFriction.stiffness);
    }
};

class VehicleControlTest : public CarRig {
protected:
    // The type is registered before any scene is built, so that Recorder can add it to the car
    // later.
    VehicleControlTest() { Types().Add<StepRecorder>(); }
    void SetUp() override { BuildStreet("ts_sed_007"); }
    // Adds the recorder on the first call, and recording starts only then. Tests therefore call it
    // once the car is in the state they want to measure; later calls return the same one.
    StepRecorder& Recorder() {
        if (!Named("Car").Get<StepRecorder>()) Named("Car").Add<StepRecorder>();
        return The<StepRecorder>("Car");
    }
    /// The lamps lit among these.
    static int Lit(const std::vector<Ref<Object>>& lamps) {
        // Counts each lamp's own active flag and ignores its parents and its renderer, so the dark
        // half of a flash still counts as lit.
        return static_cast<int>(
            std::ranges::count_if(lamps, [](const Ref<Object>& lamp) { return lamp->IsActiveSelf(); }));
    }
};

TEST_F(VehicleControlTest, TheBrakePedalAlternatesTheThrottleWithoutABS) {
    VeskGameConstants::ABSOn.Set(false);
    Car().CarAccelForward(1);
    StepSeconds(2);
    Car().CarAccelForward(0);
    StepSeconds(0.2f);  // coasting settles the throttle at 0
    ASSERT_EQ(Car().accel, 0);
    // Attached after the coasting, so that the list holds nothing but braking steps.
    StepRecorder& recorder = Recorder();
    Car().CarAccelBack(-1);
    StepSeconds(0.3f);
    // Makes sure there are at least five pairs to compare; an empty list would let the loop pass
    // without checking anything.
    ASSERT_GE(recorder.throttle.size(), 6u);
    for (size_t step = 1; step < recorder.throttle.size(); ++step) {
        const float now = recorder.throttle[step], before = recorder.throttle[step - 1];
        // Each step must swap between -0.75 and 0, so two equal values in a row fail. Exact
        // comparison works because a float holds both numbers exactly.
        EXPECT_TRUE((now == -0.75f && before == 0) || (now == 0 && before == -0.75f))
            << "step " << step << ": " << before << " then " << now;
    }
}

TEST_F(VehicleControlTest, ReversesByTheBrakePedalWithAutomaticGearsAndByTheSelectorWithManualOnes) {
    struct Case {
        bool manual;
        const char* how;
    };
    for (const Case& test : {Case{false, "automatic"}, Case{true, "manual"}}) {
        SCOPED_TRACE(test.how);
        // Set before the street is rebuilt, so that the new car starts with the chosen
        // transmission.
        VeskGameConstants::IsManualTransmission.Set(test.manual);
        BuildStreet("ts_sed_007");
        VehicleControl& car = Car();
        if (test.manual) {
            car.ReverGearOn(true);
            car.CarAccelForward(1);
        } else {
            car.CarAccelBack(-1);
        }
        StepSeconds(3);
        EXPECT_EQ(car.currentGear, 0);
        // ForwardSpeed is signed along the heading, so this asks for more than 1 m/s backwards,
        // not just for movement.
        EXPECT_LT(ForwardSpeed(), -1) << "rolls backwards";
        // The reverse selector lights the reverse lamps; an automatic car starts in gear 0 with them off.
        EXPECT_EQ(Lit(car.reverseLights), test.manual ? 2 : 0);
    }
}

TEST_F(VehicleControlTest, TheForwardLimitCutsTheEngineAndBrakes) {
    VehicleControl& car = Car();
    car.carSetting.LimitForwardSpeed = 20;
    car.CarAccelForward(1);
    StepSeconds(5);
    EXPECT_NEAR(car.speed, 20, 2);
    // Attached after 5 s, when the car is already holding the limit, so the run-up is left out of
    // the record.
    StepRecorder& recorder = Recorder();
    StepSeconds(1);
    // Looks for a single step with no motor torque and a brake torque of 2000. One is enough, as
    // the car may pull again whenever it drops below the limit.
    EXPECT_TRUE(std::ranges::find(recorder.frontTorques, std::pair<float, float>{0, 2000}) !=
                recorder.frontTorques.end())
        << "at the limit the driven wheels brake instead of pulling";
}

TEST_F(VehicleControlTest, UndrivenAxlesLeaveNoThrottle) {
    VehicleControl& car = Car();
    // With neither axle driven, the full throttle asked for below must read back as 0 and the car
    // must stay put.
    car.carWheels.wheels.frontWheelDrive = car.carWheels.wheels.backWheelDrive = false;
    car.CarAccelForward(1);
    StepSeconds(1);
    EXPECT_EQ(car.accel, 0);
    EXPECT_LT(car.speed, 0.5f);
}

TEST_F(VehicleControlTest, AHandBrakeFromTheFirstStepKeepsTheGripFinite) {
    // Built directly, because BuildStreet would run 1.5 s of physics before the hand brake could
    // be pulled. The format call has no arguments and only turns the doubled braces into single
    // ones.
    Build(fmt::format(R"(
- {{name: Street, tag: Street, MeshCollider: {{vertices: [[-50, 0, -50], [-50, 0, 50], [50, 0, 50], [50, 0, -50]], indices: [0, 1, 2, 0, 2, 3]}}}}
- {{name: Car, from: CarsPrefab/ts_sed_007}}
)"));
    StepRecorder& recorder = Recorder();
    Car().CarHandBrake(true);
    StepSeconds(2);
    // An empty record would let the loop below pass without testing a single value.
    ASSERT_FALSE(recorder.frontGrip.empty());
    for (const float grip : recorder.frontGrip) EXPECT_TRUE(std::isfinite(grip));
    EXPECT_TRUE(std::isfinite(Named("Car").Position().y));
    // The car was placed at the origin, so this bounds its drop onto the springs and any drift
    // together.
    EXPECT_LT(Distance(Named("Car").Position(), Vec3(0)), 0.3f);
}

TEST_F(VehicleControlTest, OutsideALevelTheCarShowsSteadyHazardLights) {
    VehicleControl& car = Car();
    StepSeconds(0.2f);
    EXPECT_EQ(Lit(car.leftBlinker), 2);
    EXPECT_EQ(Lit(car.rightBlinker), 2);
    EXPECT_EQ(Lit(car.brakeLightsObj), 2);
}

TEST_F(VehicleControlTest, BlinkersSkipLampsTheLeftSideLacks) {
    VehicleControl& car = Car();
    // Leaves one lamp on the left against two on the right, so code that walks both lists with one
    // index would run past the shorter one.
    car.leftBlinker.pop_back();
    car.StartLeftBlinker(true);
    EXPECT_TRUE(car.isLeftBlinkerOn);
    EXPECT_EQ(Lit(car.leftBlinker), 1);
    // The right side must go dark as well, since outside a level its lamps would otherwise be on
    // as hazards.
    EXPECT_EQ(Lit(car.rightBlinker), 0);
    car.StartLeftBlinker(false);
    EXPECT_FALSE(car.isLeftBlinkerOn);
    EXPECT_EQ(Lit(car.leftBlinker), 0);
}

TEST_F(VehicleControlTest, HeadlightsCycleDippedHighAndOff) {
    VehicleControl& car = Car();
    struct Step {
        int state;
        int high, dipped;
    };
    // The rows must stay in this order, because each toggle starts from the state the last one
    // left: 0 to 1 (dipped), 1 to 2 (both high beams), then back to 0 (all off).
    for (const Step& step : {Step{1, 0, 1}, Step{2, 2, 0}, Step{0, 0, 0}}) {
        car.ToggleUpperDipper();
        EXPECT_EQ(car.isUpperHeadlight, step.state);
        EXPECT_EQ(Lit(car.headLights), step.high) << "state " << step.state;
        EXPECT_EQ(car.dipperLights->IsActiveSelf(), step.dipped == 1) << "state " << step.state;
    }
}

}  // namespace
}  // namespace kerbside
