#include <chrono>

#include "engine/scene/Scenes.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/rules/traffic/TrafficCars.h"
#include "game/rules/traffic/TrafficScene.h"
#include "kits/paths/PathFollower.h"
#include "kits/traffic/Traffic.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class TownTrafficTest : public SceneTest {
protected:
    TownTrafficTest() {
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
    }
};

/// Whether two cars' footprints, boxes of `size` (across, along) metres about their centres, overlap on the ground.
bool Touch(const Transform& a, const Transform& b, Vec2 size) {
    const Vec3 axes[] = {a.Right(), a.Forward(), b.Right(), b.Forward()};
    const Vec3 apart = Flat(b.Position() - a.Position());
    for (Vec3 axis : axes) {
        axis = Normalized(Flat(axis));
        const auto reach = [&](const Transform& car) {
            return std::abs(Dot(Flat(car.Right()), axis)) * size.x / 2 +
                   std::abs(Dot(Flat(car.Forward()), axis)) * size.y / 2;
        };
        if (std::abs(Dot(apart, axis)) > reach(a) + reach(b)) return false;
    }
    return true;
}

/// What ten minutes of the lessons' traffic did.
struct Watch {
    int reds = 0, stuck = 0, offRoad = 0, cars = 0, changes = 0, brakeLit = 0, blinked = 0, clashes = 0;
    float closest = INFINITY, worstOff = 0;
};

// The town's traffic as lessons load it (scene "ITS" over downtown): fleet cars on wheels, spawned round the focus,
// under their own drivers. Over ten minutes no car stands for good, leaves its lane or crosses a line at red.
TEST_F(TownTrafficTest, TenMinutesOfTheLessonsTrafficFlowWithoutGridlockOrRedsAndStayOnTheRoad) {
    Build("- {name: City, from: city/Downtown}\n");
    Scenes::Load("ITS", LoadMode::Additive);
    Step(2);
    Traffic& traffic = The<Traffic>("Traffic");
    const LaneNetwork& network = *The<TownTraffic>("Traffic").Network();
    ASSERT_GT(network.SignalCount(), 4);
    int besides = 0;
    for (int i = 0; i < network.LaneCount(); ++i) besides += network.At(i).left >= 0 || network.At(i).right >= 0;
    EXPECT_GT(besides, 4) << "lanes with a lane beside them";

    struct Seen {
        Ref<PathFollower> car;
        int lane;
        float distance, windowStart;
        int since;  ///< frame it was first seen
    };
    std::vector<Seen> seen;
    Watch watch;
    constexpr float Window = 120;  ///< seconds in which a car on the road must make 40 m
    const int frames = CeilToInt(600 / FrameSeconds);
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        std::erase_if(seen, [](const Seen& entry) { return !entry.car; });
        for (const Ref<PathFollower>& car : traffic.Cars()) {
            auto entry = std::ranges::find_if(seen, [&](const Seen& s) { return s.car == car; });
            if (entry == seen.end()) {
                seen.push_back({car, car->LaneIndex(), car->Distance(), car->Travelled(), frame});
                ++watch.cars;
                continue;
            }
            const Lane& lane = network.At(car->LaneIndex());
            const float line = lane.stopAt - car->NoseLength();
            const float before = entry->lane == car->LaneIndex() ? entry->distance : -INFINITY;
            if (lane.stopAt >= 0 && before < line && car->Distance() >= line &&
                network.StopSignal(car->LaneIndex()) == Signal::Red)
                ++watch.reds;
            // Off the road: further from its lane's line than a lane change explains.
            float off = std::abs(lane.path.Sideways(car->Owner().Position()));
            if (car->FromLane() >= 0)
                off = std::min(off, std::abs(network.At(car->FromLane()).path.Sideways(car->Owner().Position())));
            watch.worstOff = std::max(watch.worstOff, off);
            watch.offRoad += off > 1.75f;
            watch.changes += car->FromLane() == entry->lane && entry->lane != car->LaneIndex();
            watch.brakeLit += car->Owner().Get<TSSimpleCar>()->Brake() > 0;
            watch.blinked += car->Blinker() != 0;
            entry->lane = car->LaneIndex(), entry->distance = car->Distance();
            for (const Ref<PathFollower>& other : traffic.Cars())
                if (other != car) {
                    // In the car's own axes: cars side by side in two lanes, or passing in opposite lanes, are a lane
                    // apart; only one in line with it, or one whose body overlaps it, is close.
                    const Vec3 apart = Flat(other->Owner().Position() - car->Owner().Position());
                    const float along = std::abs(Dot(apart, car->Owner().Forward()));
                    const float across = std::abs(Dot(apart, car->Owner().Right()));
                    if (across < 1.8f) watch.closest = std::min(watch.closest, along);
                    const bool touch = Touch(car->Owner(), other->Owner(), {1.8f, 4.4f});
                    watch.clashes += touch;
                }
        }
        if (frame % CeilToInt(Window / FrameSeconds) != 0) continue;
        for (Seen& entry : seen) {
            if (frame - entry.since < CeilToInt(Window / FrameSeconds)) continue;
            watch.stuck += entry.car->Travelled() - entry.windowStart < 40;
            entry.windowStart = entry.car->Travelled();
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(watch.reds, 0);
    EXPECT_EQ(watch.stuck, 0) << "times a car made under 40 m in two minutes";
    EXPECT_EQ(watch.offRoad, 0) << "frames a car stood outside its lane, more than half a lane off its line";
    EXPECT_GE(traffic.Cars().size(), 8u);
    EXPECT_EQ(watch.clashes, 0) << "frames in which two cars overlapped";
    EXPECT_GT(watch.brakeLit, 0);
    EXPECT_GT(watch.blinked, 0);
    fmt::print(
        "cars {} lanes {} signals {} lane changes {} reds {} stuck {} worst off {:.2f} m closest {:.2f} m, "
        "{:.2f} ms a frame\n",
        watch.cars, network.LaneCount(), network.SignalCount(), watch.changes, watch.reds, watch.stuck, watch.worstOff,
        watch.closest, 1000 * seconds / frames);
}

}  // namespace
}  // namespace kerbside
