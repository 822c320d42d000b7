/*
 * Starts the wait for the analytics service and loads the main scene without holding it up. The
 * provider's callback sets a static flag, WaitForReadiness polls it each frame, and the queued
 * actions then run in the order they were added.
 */
#include "game/services/FirebaseHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/framework/objects/PersistentInstance.h"
#include "providers/analytics/AnalyticsProvider.h"

namespace kerbside {

void FirebaseHelper::WhenReady(std::function<void()> action) {
    if (IsFirebaseInited) {
        action();
    } else {
        OnFirebaseInitedAction.push_back(std::move(action));
    }
}

void FirebaseHelper::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
    if (IsFirebaseInited) return;
    Start(WaitForReadiness());
    Scenes::Load("MainScene");
}

Task FirebaseHelper::WaitForReadiness() {
    Log::Info("Checking the analytics service");
    AnalyticsProvider::Current().CheckDependencies([](bool available) {
        if (available) {
            IsFirebaseInited = true;
            Log::Info("The analytics service is ready");
        } else {
            Log::Error("The analytics service is unavailable");
        }
    });
    while (!IsFirebaseInited) co_await NextFrame();
    // The queue is emptied before the first action runs, so the loop works on its own list even if
    // an action changes the queue.
    for (const std::function<void()>& action : std::exchange(OnFirebaseInitedAction, {})) action();
}

}  // namespace kerbside
