// The garage's side of downloaded cars: a car that is not cached is fetched behind the download panel, which shows
// its progress and can be cancelled; a car that cannot be had steps back with a popup.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/GarageTexts.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view TipCountKey = "DownloadingTextCount";
constexpr float StallSeconds = 15;  // s without a finished car before a download counts as stalled

/// Free megabytes in the data folder; a download needs room for the next few cars.
bool HasRoomForDownloads() {
    std::error_code error;
    const auto space = std::filesystem::space(DataFiles::Folder(), error);
    if (error) return true;
    const int cars = VeskGameConstants::AssetBundleDownloadCarCount();
    return static_cast<double>(space.available / (1024 * 1024)) > cars * 1.5 + 20;
}

/// A name from the remote catalogue becomes file names: only a plain one may.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

void BaseGarage::LoadManifest() {
    if (const Ref<LevelPackManager> packs = LevelPackManager::Instance) packs->LoadManifestToData();
}

void BaseGarage::HandleAssetBundle() {
    if (const _DynamicCarProperties* shown = ShownRecord()) ShowBundleCar(*shown, true);
}

void BaseGarage::ShowBundleCar(const _DynamicCarProperties& record, bool stepped) {
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    if (!packs || !IsPlainName(record._CarName)) {
        Log::Info("{} cannot be downloaded", record._CarName);
        InstantiateAssetBundleCar(nullptr);
        return;
    }
    const int status = packs->GetPackStatus(packs->PackIndex(record._CarName));
    if (status == LevelPackManager::IS_DOWNLOADED || status == LevelPackManager::IS_LOADED_IN_MEMORY) {
        VeskGameConstants::isCacheingFromGarage = true;
        packs->LoadBundle(record._CarName, false);
        return;
    }
    StartDownload(record, stepped);
}

void BaseGarage::StartDownload(const _DynamicCarProperties& record, bool batch) {
    if (!Network::IsReachable()) {
        SetNavigation(true);
        _Previous();
        VeskGameConstants::ShowNoInternetPopup();
        return;
    }
    if (!HasRoomForDownloads()) {
        SetNavigation(true);
        _Previous();
        if (LowMemoryPopup) LowMemoryPopup->SetActive(true);
        return;
    }
    downloadingCar = record._CarName;
    downloadStarted = Time::RealNow();
    startDownloadAnim = true;
    tempCarCounter = 0;  // the loader counts the requests it sends
    if (DownloadingPanel) DownloadingPanel->SetActive(true);
    if (FillImage) FillImage->SetFillAmount(0);
    if (DownloadingPercentageText) DownloadingPercentageText->SetText("0%");
    RotateTip();
    VeskGameConstants::stopAutoDownload = true;
    VeskGameConstants::isCacheingFromGarage = true;
    Start(FetchShownCar(record._CarName, batch));
    Repeat("CheckProgress", StallSeconds, StallSeconds, [this] {
        const float progress =
            LevelPackManager::Instance ? LevelPackManager::Instance->PackProgress(downloadingCar) : -1;
        if (progress >= 0 && progress < 1 && Time::RealNow() - downloadStarted < StallSeconds * 4) return;
        if (DownloadingPanel && DownloadingPanel->IsActiveSelf()) {
            CancelDownloadYes();
            VeskGameConstants::ShowNoInternetPopup();
        }
    });
}

Task BaseGarage::FetchShownCar(std::string car, bool batch) {
    // The host's bundle list comes first: the loader fetches nothing it does not list.
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    if (!packs) co_return;
    if (!packs->isCarManifestLoaded) {
        LoadManifest();
        const float asked = Time::RealNow();
        while (packs && !packs->isCarManifestLoaded && Time::RealNow() - asked < StallSeconds) co_await NextFrame();
    }
    if (!packs || downloadingCar != car) co_return;
    if (!batch) {
        packs->DownloadLoadBundleFromCacheInv(car, false);
        co_return;
    }
    // Stepping onto a car also fetches the next few of the category, so that stepping on waits less.
    for (const std::string& name : CarsFromShown()) {
        const int pack = packs->PackIndex(name);
        if (pack >= 0 && packs->GetPackStatus(pack) == LevelPackManager::NOT_DOWNLOADED)
            packs->DownloadLoadBundleFromCacheInv(name, false);
    }
}

std::vector<std::string> BaseGarage::CarsFromShown() const {
    std::vector<std::string> cars;
    const int count = std::max(VeskGameConstants::AssetBundleDownloadCarCount(), 1);
    for (int i = 0; i < count; ++i) {
        const int index = Index() + i;
        if (index < 0 || index >= static_cast<int>(LocalGarageOrder.size())) break;
        const std::string& name = LocalGarageOrder[static_cast<size_t>(index)]._CarName;
        if (LocalGarageOrder[static_cast<size_t>(index)]._IsAssetBundle && IsPlainName(name)) cars.push_back(name);
    }
    return cars;
}

void BaseGarage::RotateTip() {
    int tip = Prefs::GetInt(TipCountKey);
    if (tip < 0 || tip >= static_cast<int>(DownloadingCarText.size())) tip = 0;
    if (DownloadingText) DownloadingText->SetText(garage::Tr(DownloadingCarText[static_cast<size_t>(tip)]));
    Prefs::SetInt(TipCountKey, (tip + 1) % static_cast<int>(DownloadingCarText.size()));
    Prefs::Save();
}

void BaseGarage::ShowDownloadProgress() {
    if (FillImage) FillImage->SetFillAmount(0.6f + 0.4f * (1 - std::max(tempCarCounter, 0.f)));
    if (DownloadingPercentageText && FillImage)
        DownloadingPercentageText->SetText(fmt::format("{}%", static_cast<int>(FillImage->FillAmount() * 100)));
    if (tempCarCounter >= 1) return;
    // Every car asked for is in: show the shown one, and close the panel once.
    CancelDelayed("CheckProgress");
    startDownloadAnim = false;
    const std::string car = downloadingCar;
    downloadingCar.clear();
    Start(DelayPopup(car));
}

Task BaseGarage::DelayPopup(std::string car) {
    const _DynamicCarProperties* shown = ShownRecord();
    if (shown && shown->_CarName == car && !currentVisibleCar && LevelPackManager::Instance) {
        VeskGameConstants::isCacheingFromGarage = true;
        LevelPackManager::Instance->LoadBundle(car, false);
    }
    co_await RealSeconds(1);
    if (DownloadingPanel) DownloadingPanel->SetActive(false);
    if (DownloadingCancelConfirmPanel) DownloadingCancelConfirmPanel->SetActive(false);
    if (FillImage) FillImage->SetFillAmount(0);
    if (DownloadingPercentageText) DownloadingPercentageText->SetText("0%");
}

void BaseGarage::ShowDownloadingPanel() {
    if (DownloadingPanel) DownloadingPanel->SetActive(true);
    startDownloadAnim = true;
}

void BaseGarage::InstantiateAssetBundleCarDependency(CarTemplateLoad request) {
    // The loader fetched a car whose file had gone: the panel closes when that car is placed, and it is placed once.
    tempCarCounter = 0;
    startDownloadAnim = false;
    CancelDelayed("CheckProgress");
    if (DownloadingPanel) DownloadingPanel->SetActive(false);
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown || shown->_CarName != request.name) return;
    Start(LevelPackManager::LoadDependencyForGarage(request));
}

void BaseGarage::StartBackgroundDownload() {
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!packs || !catalogue || !Network::IsReachable() || !HasRoomForDownloads()) return;
    if (!packs->isCarManifestLoaded) {
        LoadManifest();
        return;
    }
    // One car at a time, the first not yet fetched in garage order; each one done asks for the next.
    for (const _DynamicCarProperties& car : catalogue->SortedDynamicCars) {
        if (!car._IsAssetBundle || !IsPlainName(car._CarName)) continue;
        const int pack = packs->PackIndex(car._CarName);
        if (pack < 0 || packs->GetPackStatus(pack) != LevelPackManager::NOT_DOWNLOADED) continue;
        downloadingCarNo = pack;
        ++tempNoOfCar;
        packs->DownloadLoadBundleFromCacheInv(car._CarName, false);
        return;
    }
}

void BaseGarage::DownloadNextCar() {
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    if (!packs || !packs->isCarManifestLoaded || !Network::IsReachable() || !HasRoomForDownloads()) return;
    // The chain walks the bundle list on from where it began; it ends at the list's end, at a car that is not
    // waiting to be fetched (the loader reports nothing for it), or at a failure.
    ++downloadingCarNo;
    if (downloadingCarNo < 0 || downloadingCarNo >= static_cast<int>(packs->packNames.size())) return;
    const std::string& car = packs->packNames[static_cast<size_t>(downloadingCarNo)];
    if (!IsPlainName(car)) return;
    packs->DownloadLoadBundleFromCacheInv(car, false);
    if (downloadingCarNoText) downloadingCarNoText->SetText(fmt::format("{}", downloadingCarNo + 1));
}

void BaseGarage::ShowRedownloadCarPopup() {
    SetNavigation(true);
    _Previous();
    if (CarRedownloadPopup) CarRedownloadPopup->SetActive(true);
}

void BaseGarage::CancelDownload() {
    if (DownloadingPanel) DownloadingPanel->SetActive(false);
    if (DownloadingCancelConfirmPanel) DownloadingCancelConfirmPanel->SetActive(true);
}

void BaseGarage::CancelDownloadNo() {
    if (DownloadingPanel) DownloadingPanel->SetActive(true);
    if (DownloadingCancelConfirmPanel) DownloadingCancelConfirmPanel->SetActive(false);
}

void BaseGarage::CancelDownloadYes() {
    CancelDelayed("CheckProgress");
    SetNavigation(true);
    if (DownloadingPanel) DownloadingPanel->SetActive(false);
    if (DownloadingCancelConfirmPanel) DownloadingCancelConfirmPanel->SetActive(false);
    startDownloadAnim = false;
    if (const Ref<LevelPackManager> packs = LevelPackManager::Instance) {
        packs->CancelDownload();
        // The next few cars from the shown one are only a cache: all of them go, so none is left half fetched.
        for (const std::string& car : CarsFromShown()) packs->SetStatusofCancelledCars(car);
    }
    downloadingCar.clear();
    tempCarCounter = 0;
    _Previous();
}

void BaseGarage::LowMemoryPopupOk() {
    if (LowMemoryPopup) LowMemoryPopup->SetActive(false);
}

void BaseGarage::TakeBackToThePreviousCar() {
    SetNavigation(true);
    _Previous();
}

}  // namespace kerbside
