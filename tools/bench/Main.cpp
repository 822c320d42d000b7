#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/host/Devices.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

using namespace kerbside;

namespace {

using Clock = std::chrono::steady_clock;

/// A component that only holds data, as most of a town's objects do.
class Kerb : public Component {
public:
    static void Describe(Type<Kerb>& type) { type.Field("height", &Kerb::height); }
    float height = 0.15f;  ///< metres
};

/// A component with a per-frame hook that does almost nothing, to show what visiting one costs.
class Ticker : public Component {
public:
    int ticks = 0;

private:
    void OnFrame() override { ++ticks; }
};

/// Microseconds per run of `action`: the mean, the slowest but one in a hundred, and the slowest.
struct Timing {
    double mean = 0;
    double p99 = 0;
    double max = 0;
};

template <class Action>
Timing Time(int runs, Action&& action) {
    std::vector<double> each(runs);
    for (double& micros : each) {
        const Clock::time_point start = Clock::now();
        action();
        micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    Timing timing;
    for (const double micros : each) timing.mean += micros / runs;
    std::ranges::nth_element(each, each.begin() + runs * 99 / 100);
    timing.p99 = each[runs * 99 / 100];
    timing.max = std::ranges::max(each);
    return timing;
}

/// Microseconds per call, for calls too quick to time one by one.
template <class Action>
double TimeMany(int runs, Action&& action) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runs; ++i) action();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / runs;
}

struct Figure {
    std::string name;
    double value;
    double target;
};

std::vector<Figure> MeasureSaves() {
    const TemporaryFolder folder;
    PrefStore store(folder.Path());
    for (int i = 0; i < 300; ++i) store.Set(fmt::format("level{}.stars", i), i % 4);
    store.Save();

    int coins = 0;
    const Timing changed = Time(20'000, [&] {
        store.Set("coins", ++coins);
        store.Save();
    });
    const double unchanged = TimeMany(10'000'000, [&] { store.Save(); });
    return {{"save_changed_us", changed.mean, 200},
            {"save_changed_p99_us", changed.p99, 0},
            {"save_changed_max_us", changed.max, 0},
            {"save_unchanged_us", unchanged, 1}};
}

/// A frame over `objects` objects in streets of a hundred, each with a component of type C.
template <class C>
Timing MeasureFrame(int objects) {
    const TemporaryFolder folder;
    Engine engine(EngineOptions{.assets = ShippedAssets(), .data = folder.Path()});
    InstallDevices(engine);
    engine.Types().Add<C>();
    for (int street = 0; street < objects / 100; ++street) {
        Object& parent = Object::Create(fmt::format("Street{}", street));
        for (int i = 0; i < 100; ++i) Object::Create(fmt::format("Object{}", i), parent).Add<C>();
    }
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.f / 30);
    return Time(3000, [&] { engine.RunFrame(1.f / 30); });
}

std::vector<Figure> MeasureFrames(int objects) {
    const Timing idle = MeasureFrame<Kerb>(objects);
    const Timing busy = MeasureFrame<Ticker>(objects);
    return {{fmt::format("frame_idle_{}_us", objects), idle.mean, 50},
            {fmt::format("frame_idle_{}_p99_us", objects), idle.p99, 0},
            {fmt::format("frame_ticking_{}_us", objects), busy.mean, 0}};
}

}  // namespace

/// Prints `name=value` lines. With --check it fails when a figure misses its target.
int main(int argc, char** argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    std::vector<Figure> figures = MeasureSaves();
    std::ranges::move(MeasureFrames(20'000), std::back_inserter(figures));

    bool met = true;
    for (const Figure& figure : figures) {
        const bool missed = figure.target > 0 && figure.value > figure.target;
        met = met && !missed;
        fmt::print("{}={:.3f}{}\n", figure.name, figure.value,
                   figure.target > 0 ? fmt::format("  (target {}{})", figure.target, missed ? ", MISSED" : "") : "");
    }
    return check && !met ? 1 : 0;
}
