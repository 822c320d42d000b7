#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The bookkeeping of every start, in "MainScene": the drawing quality by memory tier, the session count, the frame
/// rate, the default car, the start-of-game report, the run of days played and new or returning user.
class MainController : public Component {
public:
    static void Describe(Type<MainController>& type);

    /// The start-up bookkeeping; runs once when the scene starts.
    void Initialise();

private:
    void OnCreate() override;
    void OnStart() override { Initialise(); }
    static void ApplyQuality();
    static void RecordVersionOnce();
    static void ReportStart();
    static void CountDaysInARow();
    static void WelcomeBack();
    static void WelcomeNewPlayer();
};

/// Survives scene changes so that a later start-up step can find it; it has no start-up work of its own.
class HandleUpdateScenario : public Component {
public:
    static inline Ref<HandleUpdateScenario> instance;

private:
    void OnCreate() override;
};

}  // namespace kerbside
