#include "game/services/ServiceStartup.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Installation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/memory/HeapMemoryAllocation.h"
#include "game/framework/objects/PersistentInstance.h"
#include "providers/analytics/AnalyticsProvider.h"

namespace kerbside {
namespace {

constexpr float CheckSeconds = 1;  ///< between looks at the dependency check

}  // namespace

void VeskFBActivateApp::OnCreate() {
    Owner().MakePersistent();
    Log::Info("The app is activated");
}

void VeskFirebaseInitialize::Describe(Type<VeskFirebaseInitialize>& type) {
    type.Field("SceneToLoad", &VeskFirebaseInitialize::SceneToLoad);
}

void VeskFirebaseInitialize::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void VeskFirebaseInitialize::OnStart() {
    Start(ChecksFirebaseInitailization());
    AnalyticsProvider::Current().CheckDependencies([](bool available) {
        FirebaseDependenciesChecked = available;
        if (!available) Log::Error("The analytics service is unavailable");
    });
    if (HeapMemoryAllocation::instance) HeapMemoryAllocation::instance->AllocateMemory();
    Scenes::Load(SceneToLoad);
}

Task VeskFirebaseInitialize::ChecksFirebaseInitailization() {
    do {
        co_await Seconds(CheckSeconds);
    } while (!FirebaseDependenciesChecked);
    for (const FirebaseInitialized& callback : OnFirebaseInitialized) callback();
    for (const std::function<void()>& action : std::exchange(OnFirebaseInitedAction, {})) action();
}

void SoomlaInit::OnCreate() {
    const Node& key = Installation::Setting("adIntelligenceKey");
    started = key.IsString() && !key.AsString().empty();
    if (started) {
        Log::Info("The ad-intelligence service is started");
    } else {
        Log::Info("No ad-intelligence key is set; the service is off");
    }
}

}  // namespace kerbside
