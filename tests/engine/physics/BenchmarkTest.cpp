// Prints how long the hot paths take, in this thread's own running time; the limits are loose.

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "WheelRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeVolume.h"
#include "engine/physics/TriggerGrid.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The time this thread has run, so that other work on a shared machine does not count against the code.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock>;
    static time_point now() {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return time_point(std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec));
    }
};

// Sanitizers make everything many times slower; the figures then only show that the code runs.
#ifdef __SANITIZE_ADDRESS__
constexpr double Slowdown = 30;
#else
constexpr double Slowdown = 1;
#endif

double MicrosecondsSince(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

/// A town's zones: boxes of 3 to 20 m along a grid of streets 60 m apart, each turned a little.
struct Town {
    std::vector<ShapeVolume> zones;
    std::vector<Bounds> bounds;
    TriggerGrid grid;

    explicit Town(int count) {
        uint32_t seed = 12345;
        const auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.f;
        };
        for (int i = 0; i < count; ++i) {
            const Vec3 place(60 * std::floor(next() * 20) + next() * 8, 1, next() * 1200);
            const Vec3 half(1.5f + next() * 8.5f, 2, 1.5f + next() * 8.5f);
            zones.push_back(ShapeVolume::Box(next() < 0.5f ? place : Vec3(place.z, 1, place.x),
                                             AngleAxis(next() * 30, Axis::Up), half));
            bounds.push_back(zones.back().WorldBounds());
            grid.Insert(static_cast<uint32_t>(i), bounds.back());
        }
    }

    /// What a car's box overlaps, as the device tests it.
    int Query(const ShapeVolume& car, std::vector<uint32_t>& found) {
        found.clear();
        grid.Query(car.WorldBounds(), found);
        const Bounds carBounds = car.WorldBounds();
        int inside = 0;
        for (const uint32_t zone : found) inside += bounds[zone].Overlaps(carBounds) && Overlaps(car, zones[zone]);
        return inside;
    }
};

TEST(PhysicsBenchmark, TriggerQueryAgainstFiveHundredZones) {
    Town town(500);
    std::vector<uint32_t> found;
    constexpr int Queries = 200000;
    int inside = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < Queries; ++i) {
        // A car driving down the streets, turning as it goes.
        const float along = static_cast<float>(i % 12000) * 0.1f;
        const Vec3 place(60 * static_cast<float>(i / 12000 % 20), 1, along);
        inside += town.Query(ShapeVolume::Box(place, AngleAxis(along, Axis::Up), {0.85f, 0.6f, 2.1f}), found);
    }
    const double each = MicrosecondsSince(start, Queries);
    std::printf("trigger query against 500 zones: %.3f microseconds (%d overlaps found)\n", each, inside);
    EXPECT_GT(inside, 0);
    EXPECT_LT(each, 1 * Slowdown);
}

class WheelBenchmark : public SceneTest, public testing::WithParamInterface<int> {};

/// The same town as zones in a scene.
std::string ZonesYaml(int count) {
    Town town(count);
    std::string yaml;
    for (const ShapeVolume& zone : town.zones) {
        const Vec3 euler = ToEuler(LookRotation(zone.axes[2], zone.axes[1]));
        yaml += fmt::format(
            "- {{name: Zone, position: [{}, {}, {}], rotation: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}], "
            "trigger: true}}}}\n",
            zone.center.x, zone.center.y, zone.center.z, euler.x, euler.y, euler.z, zone.half.x * 2, zone.half.y * 2,
            zone.half.z * 2);
    }
    return yaml;
}

TEST_P(WheelBenchmark, OneCarStep) {
    Types().Add<RigDriver>();
    Build(GroundYaml() + CarYaml(Saloon, "[0, 1.25, 0]") + ZonesYaml(GetParam()));
    RigDriver& driver = The<RigDriver>("Car");
    driver.mode = RigDriver::Mode::Cruise;
    driver.cruiseSpeed = 15;
    driver.steer = 0.2f;
    StepSeconds(1);
    constexpr int Steps = 5000;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < Steps; ++i) engine->RunFrame(Time::FixedDelta);
    const double each = MicrosecondsSince(start, Steps);
    std::printf(
        "one car on four wheels among %d trigger zones, whole physics step with the frame around it: "
        "%.1f microseconds\n",
        GetParam(), each);
    EXPECT_TRUE(driver.finite);
    EXPECT_LT(each, 200 * Slowdown);
}

INSTANTIATE_TEST_SUITE_P(Zones, WheelBenchmark, testing::Values(0, 500));

}  // namespace
}  // namespace kerbside
