#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Tells the social service that the app was opened. Persistent. With no social service here it only logs.
class VeskFBActivateApp : public Component {
private:
    void OnCreate() override;
};

/// A second start-up for the analytics service, used only where a scene places it: waits for the service, then
/// loads `SceneToLoad` and runs what was queued for it.
class VeskFirebaseInitialize : public Component {
public:
    static void Describe(Type<VeskFirebaseInitialize>& type);

    using FirebaseInitialized = std::function<void()>;

    static inline Ref<VeskFirebaseInitialize> instance;
    static inline bool FirebaseDependenciesChecked = false;
    static inline std::vector<FirebaseInitialized> OnFirebaseInitialized;
    static inline std::vector<std::function<void()>> OnFirebaseInitedAction;

    std::string SceneToLoad = "MainScene";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { OnFirebaseInitedAction.clear(); }
    Task ChecksFirebaseInitailization();
};

/// Starts the ad-intelligence service with the installation's "adIntelligenceKey" (empty by default, and then the
/// service stays off). The key is never logged.
class SoomlaInit : public Component {
public:
    /// Whether this run's service was started.
    static inline bool started = false;

private:
    void OnCreate() override;
};

}  // namespace kerbside
