/*
 * Builds the list of downloadable cars and fetches the manifest and the bundles into the data
 * folder. GameSetup fixes the base address and the list, and OnStart then starts the manifest
 * load; a car's download ends at once while there is no manifest. It gets the dependencies through
 * FetchDependencies, then the car through FetchCar, and reads each result from a shared Outcome;
 * the load tasks in LevelPackLoading.cpp use the same two. Initialize may replace the list and its
 * slots while a task waits, so FetchCar checks for that before and after its request.
 */
#include "game/catalogue/LevelPackManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/scene/Type.h"
#include "game/catalogue/AssetBundleRefManager.h"
#include "game/catalogue/BundleNames.h"
#include "game/catalogue/CarBundleFiles.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view StatusKey = "_status";
// Has to match the key of the same name in LevelPackLoading.cpp: the asset name written under it
// here is compared there before a car is loaded.
constexpr std::string_view AssetNameKey = "_assetName";
constexpr std::string_view ManifestExtension = ".bytes";
constexpr std::string_view DefaultBase = "file:bundles/";
constexpr float ManifestDelaySeconds = 1;

std::string ManifestFile() { return std::string(LevelPackManager::PlatformName) + std::string(ManifestExtension); }
// With the default base this gives "file:bundles/Linux", while the copy in the data folder is
// "Linux.bytes".
std::string ManifestAddress() { return LevelPackManager::Level_Pack_URL + std::string(LevelPackManager::PlatformName); }

std::string FailureText(const WebRequest& request) {
    if (!request.Error().empty()) return request.Error();
    return "the server answered " + std::to_string(request.ResponseCode());
}

/// The crash log records nothing; the lines go to the game's own log.
void Report(const std::string& line) { Log::Info("{}", line); }

}  // namespace

void LevelPackManager::Describe(Type<LevelPackManager>& type) {
    type.Method("LoadManifestToData", &LevelPackManager::LoadManifestToData)
        .Method("ClearCache", &LevelPackManager::ClearCache);
}

void LevelPackManager::GameSetup() {
    SingletonPersistant<LevelPackManager>::GameSetup();
    const Node& base = Installation::Setting("carBundles");
    Level_Pack_URL = base.IsString() ? base.AsString() : std::string(DefaultBase);
    // Addresses are made by joining strings, so the base must end in a slash: "file:cars" and
    // "Linux" would otherwise give "file:carsLinux".
    if (!Level_Pack_URL.ends_with('/')) Level_Pack_URL += '/';
    // The catalogue may have been read before this manager existed.
    Initialize();
}

void LevelPackManager::OnStart() {
    if (IsRegistered()) Start(LoadManifestToPersistentDataPath(false));
}

// A car's index is its place among the cars with _IsAssetBundle set, not its place in the
// catalogue: with a built-in A followed by bundles B and C, B gets 0 and C gets 1. The slot lists
// are sized to match, so an index valid for packNames is valid for them too. Without a catalogue
// they are all empty.
void LevelPackManager::Initialize() {
    packNames.clear();
    if (CarDynamicData::carDynamicData) {
        for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
            if (car._IsAssetBundle) packNames.push_back(car._CarName);
        }
    }
    const size_t packs = packNames.size();
    wwwPack.assign(packs, std::nullopt);
    dload.assign(packs, std::nullopt);
    AB_bundle.assign(packs, nullptr);
    AB_levelPacks.assign(packs, std::nullopt);
    // Raised even if the list comes out the same, because the slots were emptied; a FetchCar that
    // is waiting sees the change and gives up.
    ++packListVersion;
}

int LevelPackManager::PackIndex(const std::string& carName) const {
    const auto found = std::ranges::find(packNames, carName);
    return found == packNames.end() ? -1 : static_cast<int>(found - packNames.begin());
}

// An index still in range after a rebuild returns whichever car now sits there, so a task that has
// waited must compare the name as well, as FetchCar does.
std::string LevelPackManager::PackName(int packIndex) const {
    return packIndex >= 0 && packIndex < std::ssize(packNames) ? packNames[packIndex] : std::string();
}

std::string LevelPackManager::BundlePath(const std::string& name) {
    if (!IsPlainBundleName(name)) return {};
    const Result<std::filesystem::path> path = DataFiles::PathOf(name);
    return path ? path->string() : std::string();
}

// The pointer leads into the catalogue's own list, so callers copy what they need from it before
// they wait. It is null when the catalogue is absent or lacks the car.
const _DynamicCarProperties* LevelPackManager::Record(const std::string& carName) const {
    if (!CarDynamicData::carDynamicData) return nullptr;
    const auto& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const auto found = std::ranges::find(cars, carName, &_DynamicCarProperties::_CarName);
    return found == cars.end() ? nullptr : &*found;
}

int LevelPackManager::GetPackStatus(int packIndex) const {
    const std::string car = PackName(packIndex);
    return car.empty() ? NOT_DOWNLOADED : Prefs::GetInt(car + std::string(StatusKey), NOT_DOWNLOADED);
}

void LevelPackManager::SetPackStatus(int packIndex, int status) {
    const std::string car = PackName(packIndex);
    if (car.empty()) return;
    Prefs::SetInt(car + std::string(StatusKey), status);
    Prefs::Save();
}

void LevelPackManager::SetCarStatus(const std::string& car, int status) {
    Prefs::SetInt(car + std::string(StatusKey), status);
    Prefs::Save();
}

void LevelPackManager::DeletePackStatus(int packIndex) {
    if (const std::string car = PackName(packIndex); !car.empty()) Prefs::Delete(car + std::string(StatusKey));
}

void LevelPackManager::DeletePackStatus(const std::string& carName) {
    if (PackIndex(carName) >= 0) Prefs::Delete(carName + std::string(StatusKey));
}

std::string LevelPackManager::GetCarDataURL_Local(bool) { return Level_Pack_URL; }

void LevelPackManager::LoadManifestToData() { Start(LoadManifestToPersistentDataPath(false)); }

void LevelPackManager::DownloadLoadBundleFromCacheInv(const std::string& carName, bool isLocal) {
    const int packIndex = PackIndex(carName);
    if (packIndex >= 0) Start(DownloadBundleToPersistentDataPath(packIndex, isLocal));
}

float LevelPackManager::PackProgress(const std::string& carName) const {
    const int packIndex = PackIndex(carName);
    // The slot keeps its request after the download ends, so a finished car still reports that
    // request's progress until the pack list is rebuilt or a new request takes the slot.
    if (packIndex < 0 || !wwwPack[packIndex]) return -1;
    return wwwPack[packIndex]->Progress();
}

float LevelPackManager::DloadProgress(const std::string& carName) const {
    const int packIndex = PackIndex(carName);
    if (packIndex < 0 || GetPackStatus(packIndex) == NOT_DOWNLOADED || !dload[packIndex]) return -1;
    return dload[packIndex]->Progress();
}

void LevelPackManager::CancelDownload() { StopTasks(); }

void LevelPackManager::CancelDownload(int packIndex) {
    if (PackName(packIndex).empty()) return;
    SetPackStatus(packIndex, NOT_DOWNLOADED);
    StopTasks();
    if (dload[packIndex]) dload[packIndex]->Abort();
    dload[packIndex].reset();
}

void LevelPackManager::SetStatusofCancelledCars(const std::string& carName) {
    if (packNames.empty()) return;
    const int packIndex = PackIndex(carName);
    if (packIndex < 0) return;
    SetPackStatus(packIndex, NOT_DOWNLOADED);
    DeleteCarFile(carName);
    if (AB_bundle[packIndex]) {
        Resources::Unmount(*AB_bundle[packIndex]);
        AB_bundle[packIndex].reset();
    }
}

void LevelPackManager::ClearCache() {
    // Forgets the statuses and leaves the files in place; each car then counts as not downloaded,
    // and a later fetch stores its file anew.
    for (const std::string& car : packNames) Prefs::Delete(car + std::string(StatusKey));
}

void LevelPackManager::DeleteCarFile(const std::string& carName) { CarBundleFiles::Delete(carName); }

Task LevelPackManager::LoadManifestToPersistentDataPath(bool) {
    co_await RealSeconds(ManifestDelaySeconds);
    isCarManifestLoaded = false;
    // The kept copy is taken first, so that there is a manifest to work with offline and while the
    // request runs.
    if (const Result<std::string> kept = DataFiles::Read(ManifestFile())) {
        if (Result<BundleManifest> manifest = BundleManifest::Parse(*kept)) {
            m_AssetBundleManifest = std::move(*manifest);
            isCarManifestLoaded = true;
        }
    }
    if (!Network::IsReachable()) co_return;

    const std::string address = ManifestAddress();
    Report("LevelPack Request: " + address);
    WebRequest request = Web::Get(address, requestOptions);
    co_await request;
    if (!request.Succeeded()) {
        Report("LevelPack Error: " + address + "_" + FailureText(request));
        co_return;
    }
    // Parsed before it is written, so a reply that is not a manifest cannot replace the kept file.
    // The new manifest is taken into memory only after the write, so a failed write leaves the one
    // in memory as it was.
    Result<BundleManifest> manifest = BundleManifest::Parse(request.Text());
    if (!manifest) {
        Report("LevelPack Error: " + address + "_" + manifest.Error());
        co_return;
    }
    if (Status written = DataFiles::Write(ManifestFile(), request.Text()); !written) {
        Report("LevelPack Error: " + address + "_" + written.Error());
        co_return;
    }
    Report("LevelPack Success: " + address);
    m_AssetBundleManifest = std::move(*manifest);
    isCarManifestLoaded = true;
}

// The result starts as Stored, so a car without dependencies, or with all of them current,
// succeeds without a request. The loop stops at the first failure: with three files missing and
// the second refused, the first is kept and the third is not asked for. The next try finds the
// first one current and goes on from the second.
Task LevelPackManager::FetchDependencies(std::string carName, DependencyLines lines, std::shared_ptr<Outcome> outcome) {
    outcome->fetch = Fetch::Stored;
    for (const std::string& dependency : m_AssetBundleManifest->DependenciesOf(carName)) {
        if (Trim(dependency).empty()) continue;
        const std::string address = Level_Pack_URL + EscapeForAddress(dependency);
        if (!IsPlainBundleName(dependency)) {
            Report(std::string(lines.error) + address + "_not a plain bundle name");
            outcome->fetch = Fetch::Failed;
            co_return;
        }
        if (CarBundleFiles::IsCurrent(*m_AssetBundleManifest, dependency)) continue;
        Report(std::string(lines.request) + address);
        WebRequest request = Web::Get(address, requestOptions);
        co_await request;
        Status stored = request.Succeeded() ? CarBundleFiles::Store(*m_AssetBundleManifest, dependency, request.Text())
                                            : Status(Failure{FailureText(request)});
        if (!stored) {
            Report(std::string(lines.error) + address + "_" + stored.Error());
            outcome->fetch = Fetch::Failed;
            co_return;
        }
        Report(std::string(lines.success) + address);
    }
}

Task LevelPackManager::FetchCar(int packIndex, std::string carName, std::shared_ptr<Outcome> outcome) {
    // The list may have been rebuilt while the dependencies were fetched. If the car moved from
    // index 2 to 1, index 2 now names another car or none, and using it would fill the wrong slot.
    if (PackName(packIndex) != carName) {
        outcome->fetch = Fetch::ListRebuilt;
        co_return;
    }
    // The host is asked for the name in lower case, while the file is stored under the name as it
    // is: "RedVan" is requested as "redvan" and kept as "RedVan".
    const std::string address = Level_Pack_URL + EscapeForAddress(ToLower(carName));
    Report("Pack Request: " + Level_Pack_URL + carName);
    const int version = packListVersion;
    // Each task keeps the request it sent: a second download of the same car has a request of its own.
    WebRequest request = Web::Get(address, requestOptions);
    wwwPack[packIndex] = request;
    co_await request;
    // Say the version was 4 when the request went out and is 5 now: the slot belongs to a new
    // list, so the reply is dropped unstored, even if it succeeded.
    if (version != packListVersion) {
        outcome->fetch = Fetch::ListRebuilt;
        co_return;
    }
    Status stored = request.Succeeded() ? CarBundleFiles::Store(*m_AssetBundleManifest, carName, request.Text())
                                        : Status(Failure{FailureText(request)});
    if (!stored) {
        Report("Pack Error: " + Level_Pack_URL + carName + "_" + stored.Error());
        outcome->fetch = Fetch::Failed;
        co_return;
    }
    Report("Pack Success: " + Level_Pack_URL + carName);
    outcome->fetch = Fetch::Stored;
}

Task LevelPackManager::DownloadBundleToPersistentDataPath(int packIndex, bool) {
    const std::string car = PackName(packIndex);
    if (car.empty() || !m_AssetBundleManifest) co_return;
    const int status = GetPackStatus(packIndex);
    const _DynamicCarProperties* record = Record(car);
    const std::string assetName = record ? record->_CarAssetName : std::string();
    if (!IsPlainBundleName(car)) {
        Report("Pack Error: " + Level_Pack_URL + car + "_not a plain bundle name");
        co_return;
    }

    auto outcome = std::make_shared<Outcome>();
    co_await FetchDependencies(car, DownloadLines, outcome);
    // The dependencies are brought up to date whatever the car's status, but the car itself is
    // fetched only if that status was 0 when the task began. A car already downloaded ends here.
    if (outcome->fetch != Fetch::Stored || status != NOT_DOWNLOADED) co_return;

    if (GarageCarDownloads* garage = CarBundleReceivers::garage) garage->tempCarCounter += 1;
    SetCarStatus(car, IS_DOWNLOADING);
    co_await FetchCar(packIndex, car, outcome);
    if (outcome->fetch == Fetch::ListRebuilt) co_return;
    if (outcome->fetch == Fetch::Failed) {
        SetCarStatus(car, NOT_DOWNLOADED);
        co_return;
    }
    Prefs::SetString(car + std::string(AssetNameKey), assetName);
    SetCarStatus(car, IS_DOWNLOADED);
    // Looked up again, since the garage may have come or gone during the fetch. Unless
    // stopAutoDownload is set, it is then told to go on to the next car.
    if (GarageCarDownloads* garage = CarBundleReceivers::garage) {
        garage->tempCarCounter -= 1;
        if (VeskGameConstants::stopAutoDownload) {
            garage->ShowDownloadProgress();
        } else {
            garage->DownloadNextCar();
        }
    }
}

}  // namespace kerbside
