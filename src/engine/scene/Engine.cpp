/*
 * Runs the game frame by frame: clock, systems, component hooks and scheduled tasks, in a fixed
 * order. Systems run in the order they were added, and an ordinary exception from one is reported
 * without stopping the others. Scaled time gathers in a store that physics spends in fixed steps.
 * The clock, the random source and the current engine are global, so only one engine may exist at
 * a time.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Random.h"
#include "engine/scene/ResourceLibrary.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {
namespace {

/// After a stall the game slows down rather than take a leap.
constexpr float LongestFrame = 0.25f;
/// Keeps rounding from putting a step that is exactly due into the next frame.
constexpr double StepTolerance = 1e-7;

// Set at the end of the constructor and cleared at the end of the destructor, so quit hooks can
// still find the engine.
Engine* current = nullptr;

}  // namespace

Engine& Engine::Current() {
    if (!current) throw NullReference("no engine is running");
    return *current;
}

// Runs once for each system type, from the initialiser of its SlotOf, and hands out 0, 1, 2 and so
// on. The local static is ready however early that happens.
size_t Engine::NextSlot() {
    static size_t count = 0;
    return count++;
}

Engine::Engine(EngineOptions given)
    : options(std::move(given)), types(std::make_unique<TypeRegistry>()), stage(std::make_unique<Stage>()) {
    // Throwing here leaves the running engine as it was, since the destructor does not run for a
    // half-built one.
    if (current) throw std::logic_error("an engine is running already");
    // A new engine starts from a fresh clock; fields not named here return to their defaults.
    Time::clock = {.startedUtc = options.utcNow, .utcOffset = options.utcOffset};
    Random::source = RandomSource(options.seed);
    Add<ResourceLibrary>(options.assets);
    current = this;
}

Engine::~Engine() {
    // Comes first, while the systems that the hooks may use are still there.
    stage->Quit();
    Get<ResourceLibrary>().Release();
    while (!systems.empty()) {
        // Held in a local so that the list and the slot are cleared before the system dies at the
        // end of this pass. From then on Find gives null rather than a system being destroyed.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
        std::ranges::replace(bySlot, last.get(), nullptr);
    }
    stage.reset();
    current = nullptr;
}

System& Engine::Adopt(size_t slot, std::unique_ptr<System> system) {
    // Slots skipped over are filled with null, which Find reports as not added: going from size 2
    // to slot 4 leaves 2 and 3 empty.
    bySlot.resize(std::max(bySlot.size(), slot + 1));
    if (bySlot[slot]) throw std::logic_error("a system was added twice");
    bySlot[slot] = system.get();
    return *systems.emplace_back(std::move(system));
}

template <class... Args>
void Engine::RunSystems(void (System::*step)(Args...), Args... args) {
    // Goes by index and rereads the size, because a step that adds a system may move the vector's
    // storage.
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            (*systems[i].*step)(args...);
        } catch (const StartupError&) {
            throw;  // devices open on first use, and the game cannot go on without them
        } catch (const std::exception& error) {
            const System& system = *systems[i];
            ReportFault(nullptr, TypeName(typeid(system)), error);
        }
    }
}

// Destruction comes after the end-of-frame tasks, so whatever was doomed during the frame lasts
// through them, and loads follow once it is gone. A skipped draw leaves its phase at 0
// milliseconds.
void Engine::RunFrame(float realSeconds, Drawing drawing) {
    PhaseClock clock(lastFrame);
    AdvanceClock(realSeconds);
    RunSystems(&System::BeginFrame);
    clock.Mark(FramePhase::Input);
    lastFrame.physicsSteps = RunPhysics();
    clock.Mark(FramePhase::Physics);
    stage->RunHook(FrameHook::Frame);
    clock.Mark(FramePhase::Frame);
    stage->scheduler.RunFrame();
    clock.Mark(FramePhase::Tasks);
    RunSystems(&System::Animate);
    clock.Mark(FramePhase::Animation);
    stage->RunHook(FrameHook::LateFrame);
    clock.Mark(FramePhase::LateFrame);
    RunSystems(&System::AfterLateFrame);
    clock.Mark(FramePhase::AfterLateFrame);
    if (drawing == Drawing::Draw) {
        RunSystems(&System::Draw);
        clock.Mark(FramePhase::Draw);
    }
    stage->scheduler.RunEndOfFrame();
    clock.Mark(FramePhase::EndOfFrame);
    stage->RunDestructions();
    clock.Mark(FramePhase::Destruction);
    stage->RunLoads();
    clock.Mark(FramePhase::Loads);
}

// Only the deltas are capped, while realNow takes the full time. After a stall of 1 second at
// scale 0.5, realNow grows by 1, realDelta is 0.25, and delta and the physics store get 0.125.
void Engine::AdvanceClock(float realSeconds) {
    Clock& clock = Time::clock;
    ++clock.frame;
    clock.realDelta = std::min(realSeconds, LongestFrame);
    clock.realNow += realSeconds;
    clock.delta = clock.realDelta * clock.scale;
    clock.now += clock.delta;
    unsimulated += clock.delta;
}

int Engine::RunPhysics() {
    RunSystems(&System::BeforePhysics);
    // Hooks inside a step see the fixed step as their delta; the frame's own is put back after the
    // loop.
    const float frameDelta = std::exchange(Time::clock.delta, Time::FixedDelta);
    int steps = 0;
    // With 2.5 steps due, two run and half a step waits for later frames. The scale is checked
    // before each step, so a hook that sets it to 0 holds back the rest.
    for (; unsimulated + StepTolerance >= Time::FixedDelta && Time::Scale() > 0; unsimulated -= Time::FixedDelta) {
        ++steps;
        stage->RunHook(FrameHook::PhysicsStep);
        RunSystems(&System::StepPhysics, Time::FixedDelta);
        stage->scheduler.RunAfterPhysicsStep();
    }
    Time::clock.delta = frameDelta;
    // Passes on the unspent part of a step, 0.5 in that case. The tolerance can leave the store
    // slightly below zero, hence the clamp.
    RunSystems(&System::AfterPhysics, Clamp01(static_cast<float>(unsimulated / Time::FixedDelta)));
    return steps;
}

void Engine::NotifyPause(bool paused) { stage->NotifyPause(paused); }
void Engine::NotifyFocus(bool focused) { stage->NotifyFocus(focused); }

}  // namespace kerbside
