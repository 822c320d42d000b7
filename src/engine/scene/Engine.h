#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/scene/FrameTimes.h"
#include "engine/scene/System.h"

namespace kerbside {

class Stage;
class TypeRegistry;

/// Everything that a run takes from outside. The same options and input give the same run.
struct EngineOptions {
    std::filesystem::path assets;
    std::filesystem::path data;      ///< saves and caches; made when missing
    std::filesystem::path settings;  ///< replaces the data folder's settings.json when given
    uint64_t seed = 1;
    DateTime utcNow = DateTime::From(2026, 1, 1, 12);
    TimeSpan utcOffset;
    bool headless = true;  ///< no window, no sound device, no links opened
    bool dev = false;
    std::string locale;   ///< "de_DE"; empty asks the system
    int windowWidth = 0;  ///< with windowHeight, overrides the game's request for full screen
    int windowHeight = 0;
};

enum class Drawing { Skip, Draw };

/// Owns the scenes, the devices and the frame loop. A program makes one at a time; all else finds it by Current().
class Engine {
public:
    static Engine& Current();

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: the quit, disable and destroy hooks run, then the systems go in reverse order.
    ~Engine();

    const EngineOptions& Options() const { return options; }
    TypeRegistry& Types() { return *types; }
    Stage& GetStage() { return *stage; }

    template <class S, class... Args>
    S& Add(Args&&... args) {
        return static_cast<S&>(Adopt(SlotOf<S>, std::make_unique<S>(std::forward<Args>(args)...)));
    }
    /// Null when no such system was added.
    template <class S>
    S* Find() const {
        return SlotOf<S> < bySlot.size() ? static_cast<S*>(bySlot[SlotOf<S>]) : nullptr;
    }
    template <class S>
    S& Get() const {
        if (S* system = Find<S>()) return *system;
        throw NullReference("the engine has no " + TypeName(typeid(S)));
    }

    void RunFrame(float realSeconds, Drawing drawing = Drawing::Skip);
    /// Where the last frame's time went.
    const FrameTimes& LastFrameTimes() const { return lastFrame; }

    // The window's news, passed on to every component on an active object.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    /// The program's loop ends after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    static size_t NextSlot();
    template <class S>
    static inline const size_t SlotOf = NextSlot();

    System& Adopt(size_t slot, std::unique_ptr<System> system);
    void AdvanceClock(float realSeconds);
    /// Returns the number of steps run.
    int RunPhysics();
    template <class... Args>
    void RunSystems(void (System::*step)(Args...), Args... args);

    EngineOptions options;
    std::unique_ptr<TypeRegistry> types;
    std::unique_ptr<Stage> stage;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> bySlot;
    FrameTimes lastFrame;
    double unsimulated = 0;  ///< scaled seconds that physics has yet to cover
    int targetFrameRate = 30;
    bool quitRequested = false;
};

}  // namespace kerbside
