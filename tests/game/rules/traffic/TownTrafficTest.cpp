#include <chrono>
#include <functional>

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
public:
    using SceneTest::Step;
    using SceneTest::The;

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
    int seamCrossings = 0;  ///< times a car drove from one map part's lanes into another's
    float closest = INFINITY, worstOff = 0;
    double frameMs = 0;
    std::string where;  ///< where cars stood for good
};

/// The map part of a lane's name, "Homes" of "Homes:SchoolRoad/0/1".
std::string PartOf(const std::string& id) { return id.substr(0, id.find(':')); }

/// Runs the loaded town's traffic for ten minutes and watches every car on every frame. `moveFocus` may move the
/// traffic's focus each frame (given the frame's time in seconds).
Watch WatchTenMinutes(TownTrafficTest& test, const std::function<void(float)>& moveFocus = {}) {
    constexpr float FrameSeconds = 1.f / 30;  // seconds, as the test steps
    Traffic& traffic = test.The<Traffic>("Traffic");
    const TownTraffic& town = test.The<TownTraffic>("Traffic");
    const LaneNetwork& network = *town.Network();
    struct Seen {
        Ref<PathFollower> car;
        int lane;
        float distance, windowStart;
        int since;  ///< frame it was first seen
    };
    std::vector<Seen> seen;
    Watch watch;
    constexpr float Window = 120;  ///< seconds in which a car on the road must make 40 m
    /// Metres off its lane's line that a car keeps to, half a lane; and metres past half way between two lanes' lines
    /// that one changing lanes may swing.
    constexpr float HalfLane = 1.75f;
    constexpr float ChangeSlack = 0.1f;
    const int frames = CeilToInt(600 / FrameSeconds);
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        if (moveFocus) moveFocus(static_cast<float>(frame) * FrameSeconds);
        test.Step();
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
            // Off the road: further from its lane's line than a lane change explains. Changing lanes, it may stand
            // half way between the two lines, however far apart they are.
            const float sideways = lane.path.Sideways(car->Owner().Position());
            float off = std::abs(sideways), allowed = HalfLane;
            if (car->FromLane() >= 0) {
                const float fromSideways = network.At(car->FromLane()).path.Sideways(car->Owner().Position());
                off = std::min(off, std::abs(fromSideways));
                allowed = std::max(allowed, std::abs(sideways - fromSideways) / 2 + ChangeSlack);
            }
            watch.worstOff = std::max(watch.worstOff, off);
            if (off > allowed && watch.offRoad++ == 0)
                watch.where +=
                    fmt::format(" off {} ({:.0f}, {:.0f});", town.LaneIds()[static_cast<size_t>(car->LaneIndex())],
                                car->Owner().Position().x, car->Owner().Position().z);
            watch.changes += car->FromLane() == entry->lane && entry->lane != car->LaneIndex();
            watch.brakeLit += car->Owner().Get<TSSimpleCar>()->Brake() > 0;
            watch.blinked += car->Blinker() != 0;
            if (entry->lane != car->LaneIndex() && PartOf(town.LaneIds()[static_cast<size_t>(entry->lane)]) !=
                                                       PartOf(town.LaneIds()[static_cast<size_t>(car->LaneIndex())]))
                ++watch.seamCrossings;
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
            // A car put back on the road at a dead end starts counting again from there.
            if (entry.car->Travelled() >= entry.windowStart && entry.car->Travelled() - entry.windowStart < 40) {
                ++watch.stuck;
                const Vec3 at = entry.car->Owner().Position();
                watch.where += fmt::format(" {} ({:.0f}, {:.0f}) at {:.0f} s;", town.LaneIds()[entry.car->LaneIndex()],
                                           at.x, at.z, frame * FrameSeconds);
            }
            entry.windowStart = entry.car->Travelled();
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    watch.frameMs = 1000 * seconds / frames;
    EXPECT_EQ(watch.reds, 0);
    EXPECT_EQ(watch.stuck, 0) << "times a car made under 40 m in two minutes:" << watch.where;
    EXPECT_EQ(watch.offRoad, 0) << "frames a car stood outside its lane, more than half a lane off its line:"
                                << watch.where;
    EXPECT_GE(traffic.Cars().size(), 8u);
    EXPECT_EQ(watch.clashes, 0) << "frames in which two cars overlapped";
    EXPECT_GT(watch.brakeLit, 0);
    EXPECT_GT(watch.blinked, 0);
    fmt::print(
        "cars {} lanes {} signals {} lane changes {} seam crossings {} reds {} stuck {} worst off {:.2f} m closest "
        "{:.2f} m, {:.2f} ms a frame\n",
        watch.cars, network.LaneCount(), network.SignalCount(), watch.changes, watch.seamCrossings, watch.reds,
        watch.stuck, watch.worstOff, watch.closest, watch.frameMs);
    return watch;
}

// The town's traffic as lessons load it (scene "ITS" over downtown): fleet cars on wheels, spawned round the focus,
// under their own drivers. Over ten minutes no car stands for good, leaves its lane or crosses a line at red.
TEST_F(TownTrafficTest, TenMinutesOfTheLessonsTrafficFlowWithoutGridlockOrRedsAndStayOnTheRoad) {
    Build("- {name: City, from: city/Downtown}\n");
    Scenes::Load("ITS", LoadMode::Additive);
    Step(2);
    const LaneNetwork& network = *The<TownTraffic>("Traffic").Network();
    ASSERT_GT(network.SignalCount(), 4);
    int besides = 0;
    for (int i = 0; i < network.LaneCount(); ++i) besides += network.At(i).left >= 0 || network.At(i).right >= 0;
    EXPECT_GT(besides, 4) << "lanes with a lane beside them";
    // Alone, downtown's roads out to the other parts carry no traffic: nothing drives off into the void.
    for (const std::string& id : The<TownTraffic>("Traffic").LaneIds())
        EXPECT_FALSE(id.starts_with("Downtown:SchoolRoad/0/")) << id;
    const Watch watch = WatchTenMinutes(*this);
    EXPECT_EQ(watch.seamCrossings, 0);
}

// A lesson's own vehicles on the road, its waypoint cars and a lorry at work, are obstacles to the town's cars as the
// player's car is: they keep behind them or move over rather than drive into them.
TEST_F(TownTrafficTest, TheLessonsOwnVehiclesAreObstaclesToTheTraffic) {
    Build(R"(- {name: City, from: city/Downtown}
- {name: Lorry, from: rules/BinLorry, position: [-175, 0, -7.95], rotation: [0, 90, 0]}
- {name: Crossing, from: rules/AmbulanceCrossing, position: [-8, 0, 108.35], rotation: [0, 90, 0]}
)");
    Scenes::Load("ITS", LoadMode::Additive);
    StepSeconds(1.5f);
    const std::vector<Ref<Object>>& obstacles = The<Traffic>("Traffic").obstacles;
    for (const char* vehicle : {"Lorry/Lorry", "Crossing/Ambulance"})
        EXPECT_NE(std::ranges::find(obstacles, Ref<Object>(&Named(vehicle))), obstacles.end()) << vehicle;
}

// The whole town loaded at once: lanes run on over the seams, so that with the focus resting at each seam in turn
// cars pass from one map part into the next, under the same ten-minute watch. When a part is unloaded its cars go with
// it and the rest drive on.
TEST_F(TownTrafficTest, TrafficDrivesAcrossTheSeamsOfTheJoinedTown) {
    Build(
        "- {name: City, from: city/Downtown}\n- {name: Homes, from: city/Homes}\n"
        "- {name: Industry, from: city/Industry}\n- {name: Highway, from: city/Highway}\n");
    Scenes::Load("ITS", LoadMode::Additive);
    Step(2);
    const TownTraffic& town = The<TownTraffic>("Traffic");
    int homesLanes = 0;
    for (const std::string& id : town.LaneIds()) homesLanes += PartOf(id) == "Homes";
    ASSERT_GT(homesLanes, 20);
    // Downtown's School Road runs on into the homes' own.
    const LaneNetwork& network = *town.Network();
    const auto lane = [&](std::string_view id) {
        return static_cast<int>(std::ranges::find(town.LaneIds(), id) - town.LaneIds().begin());
    };
    const int out = lane("Downtown:SchoolRoad/0/1");
    ASSERT_LT(out, network.LaneCount());
    EXPECT_THAT(network.At(out).next, testing::ElementsAre(lane("Homes:SchoolRoad/0/1")));

    Object& focus = *Object::Find("TrafficFocus");
    const Vec3 seams[] = {{0, 0, 280}, {0, 0, -270}, {290, 0, 0}};
    const Watch watch = WatchTenMinutes(
        *this, [&](float seconds) { focus.SetPosition(seams[std::min(static_cast<int>(seconds / 200), 2)]); });
    EXPECT_GE(watch.seamCrossings, 6);

    Object::Find("Homes")->Destroy();
    Step(CeilToInt(1.5f / FrameSeconds));
    for (const Ref<PathFollower>& car : The<Traffic>("Traffic").Cars())
        EXPECT_NE(PartOf(town.LaneIds()[static_cast<size_t>(car->LaneIndex())]), "Homes");
    EXPECT_EQ(lane("Downtown:SchoolRoad/0/1"), static_cast<int>(town.LaneIds().size()));
}

}  // namespace
}  // namespace kerbside
