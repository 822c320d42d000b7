// Every car of the fleet, on real physics, driven as the HUD drives it.
#include <fmt/format.h>

#include "CarRig.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"

namespace kerbside {
namespace {

constexpr float LessonCap = 40;  ///< speed units: the academy's top speed

// Shares the top-speed run between the tests that need a car at full pace. The throttle is still
// fully down when it returns, and the steering and wall tests rely on that.
class FleetDrivingTest : public CarRig {
protected:
    /// Full throttle until the car gains no more, giving the speed it reached.
    float ReachTopSpeed() {
        VehicleControl& car = Car();
        car.CarAccelForward(1);
        // Below any reading at rest, so that the loop runs at least once from a standing start.
        float before = -1;
        // Samples every 2 s and stops once a round gains 0.5 or less, or after 40 s. Readings of
        // 30, 38 and 38.3 end it at 38.3, since that is not above 38.5.
        for (float seconds = 0; seconds < 40 && car.speed > before + 0.5f; seconds += 2) {
            before = car.speed;
            StepSeconds(2);
        }
        return car.speed;
    }
};

TEST_F(FleetDrivingTest, TheFleetShipsATemplateForEveryCar) {
    const std::vector<std::string> fleet = Fleet();
    EXPECT_GE(fleet.size(), 60u);
    // The level and controller tests load this car by name, so they depend on its being in the
    // fleet.
    EXPECT_NE(std::ranges::find(fleet, "ts_sed_007"), fleet.end());
}

TEST_F(FleetDrivingTest, EveryCarRestsReachesTheCapStopsAndReverses) {
    for (const std::string& name : Fleet()) {
        SCOPED_TRACE(name);
        BuildStreet(name);
        VehicleControl& car = Car();
        const bool heavy = The<Cars>("Car").isHeavyVehicle;

        // Taken after BuildStreet has let the springs settle, so that the initial drop does not
        // count as creeping.
        const Vec3 parked = Named("Car").Position();
        StepSeconds(4);
        const float creep = Distance(Named("Car").Position(), parked);
        EXPECT_LT(creep, 0.01f) << "creeps at rest";

        car.carSetting.LimitForwardSpeed = LessonCap;
        car.CarAccelForward(1);
        const float toCap = StepUntil([&] { return car.speed >= LessonCap; }, 10);
        // StepUntil gives -1 when time runs out, which would pass the upper bound below; this
        // check is what catches a car that never gets there.
        EXPECT_GT(toCap, 0) << "never reaches the cap";
        EXPECT_LE(toCap, heavy ? 8 : 6);

        // Noted before the pedals change, so the stopping distance covers the whole braking run
        // from the cap.
        const Vec3 braking = Named("Car").Position();
        car.CarAccelForward(0);
        car.CarAccelBack(-1);
        const float stopped = StepUntil([&] { return car.speed < 0.5f; }, 10);
        const float stoppingDistance = Distance(Named("Car").Position(), braking);
        EXPECT_GT(stopped, 0) << "never stops";
        EXPECT_LT(stoppingDistance, 20);

        // The brake is released before reverse is selected, so that the throttle alone moves the
        // car backwards.
        car.CarAccelBack(0);
        car.ReverGearOn(true);
        car.CarAccelForward(1);
        const Vec3 reversing = Named("Car").Position();
        StepSeconds(4);
        // Projects the movement onto the car's heading, so a result under -3 means more than 3 m
        // backwards; sliding sideways does not count.
        EXPECT_LT(Dot(Named("Car").Position() - reversing, Named("Car").Forward()), -3) << "does not reverse";
        EXPECT_TRUE(Upright());
        fmt::print("{:<14} heavy={:d} creep={:.1f}mm to40={:.2f}s stop={:.1f}m\n", name, heavy, creep * 1000, toCap,
                   stoppingDistance);
    }
}

TEST_F(FleetDrivingTest, EveryCarRestsOnAHillFacingUpOrDown) {
    constexpr float Grade = 0.08f;  ///< metres up a metre ahead: a steep town street
    // The sign turns the slope around: at 0.08 the car faces uphill, at -0.08 downhill. Its brakes
    // must hold it either way.
    for (const float grade : {Grade, -Grade}) {
        for (const std::string& name : Fleet()) {
            SCOPED_TRACE(fmt::format("{} on a grade of {}", name, grade));
            BuildStreet(name, 0, grade);
            const Vec3 parked = Named("Car").Position();
            StepSeconds(4);
            EXPECT_LT(Distance(Named("Car").Position(), parked), 0.01f) << "creeps down the hill";
        }
    }
}

TEST_F(FleetDrivingTest, EveryCarTakesFullLockAtTopSpeedWithoutRollingOver) {
    VeskGameConstants::ABSOn.Set(false);
    struct Case {
        const char* where;
        GameMode mode;  ///< the academy caps every car; free drive leaves it its own top speed
    };
    for (const Case& test : {Case{"lesson", GameMode::Academy}, Case{"free drive", GameMode::Open_World}}) {
        for (const std::string& name : Fleet()) {
            SCOPED_TRACE(fmt::format("{} in a {}", name, test.where));
            // The mode is set before the street is built, so that the car already runs under it
            // while settling.
            VeskGameConstants::gameMode.Set(test.mode);
            BuildStreet(name);
            VehicleControl& car = Car();
            const float top = ReachTopSpeed();
            // Stays false once the car has tipped, so one that rolls right over and lands on its
            // wheels still fails.
            bool upright = true;
            // Goes from one full lock straight to the other with the throttle still down, 90
            // frames each; the sudden reversal loads the springs more than a single turn would.
            for (const float lock : {1.f, -1.f}) {
                car.CarSteer(lock);
                for (int frame = 0; frame < 90; ++frame) {
                    Step();
                    upright = upright && Upright();
                }
            }
            EXPECT_TRUE(upright) << "rolls over from speed " << top;
            EXPECT_TRUE(std::isfinite(Named("Car").Position().x));
            fmt::print("{:<14} {:<10} top={:.0f}\n", name, test.where, top);
        }
    }
}

TEST_F(FleetDrivingTest, NoCarPassesThroughAWallAtTheCapOrAtTopSpeed) {
    struct Case {
        const char* where;
        GameMode mode;  ///< the academy caps every car; free drive leaves it its own top speed
    };
    for (const Case& test : {Case{"lesson", GameMode::Academy}, Case{"free drive", GameMode::Open_World}}) {
        for (const std::string& name : Fleet()) {
            SCOPED_TRACE(fmt::format("{} in a {}", name, test.where));
            VeskGameConstants::gameMode.Set(test.mode);
            BuildStreet(name);
            const float top = ReachTopSpeed();
            const BoxCollider& shell = The<BoxCollider>("Car/Body/Shell");
            const float nose = shell.Owner().LocalPosition().z + shell.Size().z / 2;  // metres ahead of the origin
            // The wall is added only after the run-up, 25 m beyond the nose. With the car at z 300
            // and a nose of 2 m, the near face is at 327 and the box's centre at 327.5.
            const float wall = Named("Car").Position().z + nose + 25;                 // its near face, metres
            Build(fmt::format("- {{name: Wall, position: [0, 2, {}], BoxCollider: {{size: [80, 4, 1]}}}}", wall + 0.5f),
                  LoadMode::Additive);
            // Keeps the deepest point reached, because a car that bounces back would otherwise
            // hide how far it went in.
            float furthest = 0;
            for (int frame = 0; frame < 120; ++frame) {
                Step();
                furthest = std::max(furthest, Named("Car").Position().z + nose);
            }
            // Without this lower bound a car that stopped short would pass the next check without
            // ever touching the wall.
            EXPECT_GT(furthest, wall - 1) << "never reaches the wall";
            EXPECT_LT(furthest, wall + 0.3f) << "passes through the wall from speed " << top;
        }
    }
}

}  // namespace
}  // namespace kerbside
