// Loading downloaded cars into templates, and releasing them.

#include "engine/core/Log.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/AssetBundleRefManager.h"
#include "game/catalogue/BundleNames.h"
#include "game/catalogue/CarBundleFiles.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view AssetNameKey = "_assetName";
// The version goes with the path into the cache's open, test and unload calls, so they must all
// pass this same number to mean the same bundle.
constexpr int CacheVersion = 1;

/// Bundles that the level opened itself, outside the cache; they stay open for the run.
std::vector<std::shared_ptr<Bundle>> levelDependencies;

// Empty without a manifest, so callers loop over no names. The list is returned by value, so a
// loop that waits a frame between two bundles keeps its own copy even if the manifest is replaced
// meanwhile.
std::vector<std::string> DependenciesOf(const std::string& name) {
    if (!LevelPackManager::m_AssetBundleManifest) return {};
    return LevelPackManager::m_AssetBundleManifest->DependenciesOf(name);
}

/// Through the cache, in the manifest's order. A car's template pulls parts from them as it loads.
void OpenDependencies(const std::string& carName) {
    for (const std::string& dependency : DependenciesOf(carName)) {
        const std::string path = LevelPackManager::BundlePath(dependency);
        if (!path.empty()) (void)AssetBundleRefManager::getAssetBundle(path, CacheVersion);
    }
}

void Call(const LevelPackManager::CarCallback& callback, Ref<Object> carTemplate) {
    if (callback) callback(std::move(carTemplate));
}

}  // namespace

// The flag alone picks the receiver: with isCacheingFromGarage set and no garage, the template is
// dropped even if a level is there.
void LevelPackManager::Deliver(Ref<Object> carTemplate) {
    if (VeskGameConstants::isCacheingFromGarage) {
        if (CarBundleReceivers::garage) CarBundleReceivers::garage->InstantiateAssetBundleCar(std::move(carTemplate));
    } else if (CarBundleReceivers::level) {
        CarBundleReceivers::level->InstantiateAssetBundleCar(std::move(carTemplate));
    }
}

void LevelPackManager::LoadBundle(const std::string& carName, bool) {
    // PackIndex gives -1 for a car outside the pack list, such as one built into the game, and no
    // task starts for it.
    const int packIndex = PackIndex(carName);
    if (packIndex >= 0) Start(LoadBundleFromPersistentDataPath(packIndex, nullptr));
}

void LevelPackManager::LoadAsset(const std::string& carName, bool, CarCallback callback) {
    const int packIndex = PackIndex(carName);
    if (packIndex >= 0) Start(LoadBundleFromPersistentDataPath(packIndex, std::move(callback)));
}

// Without a callback the template goes to the garage or the level; with one, to the callback.
Task LevelPackManager::LoadBundleFromPersistentDataPath(int packIndex, CarCallback callback) {
    // Name, status and asset name are copied before the first wait. After a wait the pack list may
    // have been rebuilt, and the same index could then mean another car.
    const std::string car = PackName(packIndex);
    if (car.empty() || !m_AssetBundleManifest) co_return;
    const int status = GetPackStatus(packIndex);
    const _DynamicCarProperties* record = Record(car);
    const std::string assetName = record ? record->_CarAssetName : std::string();
    if (!IsPlainBundleName(car)) {
        Log::Warning("{} is not a plain bundle name; it is not loaded", car);
        Call(callback, {});
        co_return;
    }

    // The awaited task returns no value; it writes its result into this object, which both tasks
    // own, so it lives on whichever of them ends first.
    auto outcome = std::make_shared<Outcome>();
    co_await FetchDependencies(car, LoadLines, outcome);
    if (outcome->fetch != Fetch::Stored) co_return;
    // This is the status read before the dependencies were fetched. 2 and 3 go on to the file; 0
    // and 1 end here, so a car whose download has not finished is not loaded.
    if (status != IS_DOWNLOADED && status != IS_LOADED_IN_MEMORY) {
        Call(callback, {});
        co_return;
    }

    const std::string assetNameKey = car + std::string(AssetNameKey);
    // The stored name tells which asset the car file was fetched for. If it says "van_a" and the
    // catalogue now says "van_b", the file is deleted and "van_b" stored, so the Exists test below
    // fails and the car is fetched again. This has to come before that test, or the old file would
    // be loaded.
    if (Prefs::GetString(assetNameKey) != assetName) {
        DeleteCarFile(car);
        Prefs::SetString(assetNameKey, assetName);
    }

    if (CarBundleFiles::Exists(car)) {
        LoadStoredCar(car, callback);
        co_return;
    }
    co_await RedownloadAndLoad(packIndex, car, std::move(callback));
}

void LevelPackManager::LoadStoredCar(const std::string& car, const CarCallback& callback) {
    OpenDependencies(car);
    const std::shared_ptr<Bundle> bundle = AssetBundleRefManager::getAssetBundle(BundlePath(car), CacheVersion);
    // A bundle that does not open and one without the template both leave this empty, and so end
    // the same way in DropUnreadableCar.
    const Ref<Object> carTemplate = bundle ? CarBundleFiles::LoadTemplate(*bundle, car) : Ref<Object>();
    if (!carTemplate) {
        DropUnreadableCar(car, callback);
        return;
    }
    SetCarStatus(car, IS_LOADED_IN_MEMORY);
    if (callback) {
        callback(carTemplate);
    } else {
        Deliver(carTemplate);
    }
}

void LevelPackManager::DropUnreadableCar(const std::string& car, const CarCallback& callback) {
    Call(callback, {});
    DeleteCarFile(car);
    SetCarStatus(car, NOT_DOWNLOADED);
    // A caller with a callback has already learned of the failure from the empty template, so the
    // popup is for loads without one.
    if (!callback && CarBundleReceivers::garage) CarBundleReceivers::garage->ShowRedownloadCarPopup();
}

// The file has gone: fetch the car again and load it from the fresh file.
Task LevelPackManager::RedownloadAndLoad(int packIndex, std::string car, CarCallback callback) {
    // Set before the request goes out: if this task is stopped or the fetch fails, the car is not
    // left recorded as downloaded without a file.
    SetCarStatus(car, NOT_DOWNLOADED);
    GarageCarDownloads* garage = callback ? nullptr : CarBundleReceivers::garage;
    if (garage) {
        garage->startDownloadAnim = true;
        garage->tempCarCounter = 1;
        garage->ShowDownloadingPanel();
    }
    auto outcome = std::make_shared<Outcome>();
    co_await FetchCar(packIndex, car, outcome);
    if (outcome->fetch != Fetch::Stored) {
        Call(callback, {});
        co_return;
    }
    SetCarStatus(car, IS_DOWNLOADED);

    // Through the cache like any loaded car: closing a bundle here would take the templates read from it along.
    OpenDependencies(car);
    co_await NextFrame();
    const std::shared_ptr<Bundle> fresh = AssetBundleRefManager::getAssetBundle(BundlePath(car), CacheVersion);
    const Ref<Object> carTemplate = fresh ? CarBundleFiles::LoadTemplate(*fresh, car) : Ref<Object>();
    co_await NextFrame();
    if (!carTemplate) {
        DropUnreadableCar(car, callback);
        co_return;
    }
    SetCarStatus(car, IS_LOADED_IN_MEMORY);
    // The name travels with the template because LoadDependencyForGarage and
    // LoadDependencyForInGame look up the dependencies by it.
    CarTemplateLoad request{car, carTemplate};
    if (callback) {
        for (const std::string& dependency : DependenciesOf(car)) {
            if (const std::string dependencyPath = BundlePath(dependency); !dependencyPath.empty())
                (void)AssetBundleRefManager::getAssetBundle(dependencyPath, CacheVersion);
            co_await NextFrame();
        }
        callback(carTemplate);
    } else if (VeskGameConstants::isCacheingFromGarage) {
        if (CarBundleReceivers::garage) CarBundleReceivers::garage->InstantiateAssetBundleCarDependency(request);
    } else if (CarBundleReceivers::level) {
        CarBundleReceivers::level->InstantiateAssetBundleCarDependency(request);
    }
}

Task LevelPackManager::DownloadAssetToPersistentDataPath(int packIndex, bool, CarCallback callback) {
    co_await Seconds(3);
    // The index is turned into a name after the three seconds, against the pack list as it is by
    // then. An index past its end gives an empty name and ends the task.
    const std::string car = PackName(packIndex);
    if (car.empty() || !m_AssetBundleManifest || !IsPlainBundleName(car)) co_return;
    const int status = GetPackStatus(packIndex);
    const _DynamicCarProperties* record = Record(car);
    const std::string assetName = record ? record->_CarAssetName : std::string();

    auto outcome = std::make_shared<Outcome>();
    co_await FetchDependencies(car, DownloadLines, outcome);
    if (outcome->fetch != Fetch::Stored) co_return;
    // A car that was not at status 0 is left to the load task. Status 2 or 3 passes the status
    // test there, while 1 is turned away with an empty template.
    if (status != NOT_DOWNLOADED) {
        Start(LoadBundleFromPersistentDataPath(packIndex, std::move(callback)));
        co_return;
    }
    SetCarStatus(car, IS_DOWNLOADING);
    co_await FetchCar(packIndex, car, outcome);
    if (outcome->fetch == Fetch::ListRebuilt) {
        Call(callback, {});
        co_return;
    }
    if (outcome->fetch == Fetch::Failed) {
        SetCarStatus(car, NOT_DOWNLOADED);
        Call(callback, {});
        co_return;
    }
    // Must be stored before the load task starts. That task compares it with the catalogue, and an
    // older name would make it delete the file just fetched and download it again.
    Prefs::SetString(car + std::string(AssetNameKey), assetName);
    SetCarStatus(car, IS_DOWNLOADED);
    Start(LoadBundleFromPersistentDataPath(packIndex, std::move(callback)));
}

Task LevelPackManager::LoadDependencyForGarage(CarTemplateLoad request) {
    for (const std::string& dependency : DependenciesOf(request.name)) {
        if (const std::string path = BundlePath(dependency); !path.empty())
            (void)AssetBundleRefManager::getAssetBundle(path, CacheVersion);
        co_await NextFrame();
    }
    if (CarBundleReceivers::garage) CarBundleReceivers::garage->InstantiateAssetBundleCar(request.asset);
}

Task LevelPackManager::LoadDependencyForInGame(CarTemplateLoad request) {
    for (const std::string& dependency : DependenciesOf(request.name)) {
        const std::string path = BundlePath(dependency);
        // One already open through the cache serves as it is; a second mount of the same file would shadow it.
        if (!path.empty() && !AssetBundleRefManager::hasAssetBundle(path, CacheVersion)) {
            if (Result<std::shared_ptr<Bundle>> opened = Bundle::Open(path)) {
                Resources::Mount(*opened);
                // Holding the bundle here keeps it alive after this task ends. UnloadAB_bundle
                // works on the cache and the slots and does not reach this list.
                levelDependencies.push_back(*opened);
            }
        }
        co_await NextFrame();
    }
    if (CarBundleReceivers::level) CarBundleReceivers::level->InstantiateAssetBundleCar(request.asset);
}

void LevelPackManager::UnloadAB_bundle(const std::string& carName) {
    const std::string path = BundlePath(carName);
    // The dependencies are unloaded only if the car's own bundle is in the cache. The slots below
    // are emptied in any case, for all cars, so an empty name clears just those.
    if (!carName.empty() && !path.empty() && AssetBundleRefManager::hasAssetBundle(path, CacheVersion)) {
        for (const std::string& dependency : DependenciesOf(carName)) {
            const std::string dependencyPath = BundlePath(dependency);
            if (!dependencyPath.empty()) AssetBundleRefManager::Unload(dependencyPath, CacheVersion, true);
        }
        AssetBundleRefManager::Unload(path, CacheVersion, true);
    }
    UnloadAllAB_bundle();
    for (auto& slot : AB_levelPacks) slot.reset();
}

void LevelPackManager::UnloadAllAB_bundle() {
    for (std::shared_ptr<Bundle>& bundle : AB_bundle) {
        if (!bundle) continue;
        Resources::Unmount(*bundle);
        bundle.reset();
    }
}

}  // namespace kerbside
