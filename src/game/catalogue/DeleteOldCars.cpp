/*
 * Clears downloaded car bundles once after the app version has risen, and marks their packs as not
 * downloaded. The last version handled is kept in the preferences.
 */
#include "game/catalogue/DeleteOldCars.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarBundleFiles.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view VersionKey = "currentAppVersion";
constexpr float DelaySeconds = 2;

}  // namespace

void DeleteOldCars::GameSetup() {
    SingletonPersistant<DeleteOldCars>::GameSetup();
    _inst = this;
}

void DeleteOldCars::OnStart() {
    if (IsRegistered()) Start(DeleteCars());
}

Task DeleteOldCars::DeleteCars() {
    // The wait comes before the checks below, so the singletons they look for have two seconds to
    // appear.
    co_await Seconds(DelaySeconds);
    const float appVersion = VeskGameConstants::ApplicationVersion();
    // A missing key counts as 0, so a first run also passes. With 2.3 stored and 2.4 running the
    // clean-up goes on; with 2.4 stored it stops here.
    if (!(Prefs::GetFloat(VersionKey, 0) < appVersion)) co_return;
    // Without the catalogue and the downloads nobody could mark the cars; the clean-up waits for a start with both.
    if (!CarDynamicData::carDynamicData || !LevelPackManager::Instance) {
        Log::Warning("the old car downloads stay until the catalogue and the downloads are in place");
        co_return;
    }
    Log::Info("FOR THE VERSION 2.4 only");
    Prefs::SetFloat(VersionKey, appVersion);
    Prefs::Save();
    Log::Info("currentAppVersion {}", Prefs::GetFloat(VersionKey, 0));

    CarBundleFiles::Delete(std::string(LevelPackManager::CarCommon));
    LevelPackManager& packs = *LevelPackManager::Instance;
    for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->DynamicCars) {
        Log::Info("Deleted Car {}", car._CarName);
        CarBundleFiles::Delete(car._CarName);
        const int packIndex = packs.PackIndex(car._CarName);
        // A negative index means the car has no pack, so there is no status to reset.
        if (packIndex >= 0) packs.SetPackStatus(packIndex, LevelPackManager::NOT_DOWNLOADED);
    }
}

}  // namespace kerbside
