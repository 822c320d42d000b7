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

void BaseGarage::ShowBundleCar(const _DynamicCarProperties& record) {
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
    StartDownload(record);
}

void BaseGarage::StartDownload(const _DynamicCarProperties& record) {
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
    Start(FetchShownCar(record._CarName));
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

Task BaseGarage::FetchShownCar(std::string car) {
    // The host's bundle list comes first: the loader fetches nothing it does not list.
    const Ref<LevelPackManager> packs = LevelPackManager::Instance;
    if (!packs) co_return;
    if (!packs->isCarManifestLoaded) {
        packs->LoadManifestToData();
        const float asked = Time::RealNow();
        while (packs && !packs->isCarManifestLoaded && Time::RealNow() - asked < StallSeconds) co_await NextFrame();
    }
    if (!packs || downloadingCar != car) co_return;
    packs->DownloadLoadBundleFromCacheInv(car, false);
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
    Delay("ClosePanel", 1, [this] {
        if (DownloadingPanel) DownloadingPanel->SetActive(false);
        if (DownloadingCancelConfirmPanel) DownloadingCancelConfirmPanel->SetActive(false);
    });
    const _DynamicCarProperties* shown = ShownRecord();
    if (shown && shown->_CarName == car && !currentVisibleCar && LevelPackManager::Instance) {
        VeskGameConstants::isCacheingFromGarage = true;
        LevelPackManager::Instance->LoadBundle(car, false);
    }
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

void BaseGarage::DownloadNextCar() {
    // Cars are fetched as they are shown; nothing is fetched behind the player's back.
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
        if (!downloadingCar.empty() && packs->PackIndex(downloadingCar) >= 0)
            packs->SetStatusofCancelledCars(downloadingCar);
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
