#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Waits, from the first scene, until the analytics service says it can run, and meanwhile keeps the actions that
/// others leave for that moment. Creating it loads "MainScene". One persistent instance.
class FirebaseHelper : public Component {
public:
    static inline Ref<FirebaseHelper> instance;
    /// Set once the service is available; never cleared.
    static inline bool IsFirebaseInited = false;
    static inline std::vector<std::function<void()>> OnFirebaseInitedAction;

    /// Runs `action` now when the service is ready, else queues it.
    static void WhenReady(std::function<void()> action);

private:
    void OnCreate() override;
    void OnDisable() override { OnFirebaseInitedAction.clear(); }
    Task WaitForReadiness();
};

/// Start-up components of services that have nothing to do here.
class VeskCrashLogging : public Component {
public:
    static void Log(std::string_view) {}
};

class VeskAppsFlyer : public Component {
private:
    void OnCreate() override { Owner().MakePersistent(); }
};

}  // namespace kerbside
