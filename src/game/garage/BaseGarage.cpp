/*
 * Walks the cars of one category by a stored index and keeps the chosen one on the stand.
 * SetCarCategory fills the list and resets the index, GenerateCar settles which car to show, and
 * _Next and _Previous move the index by one. Cars from templates go through ShowResourceCar to
 * InstantiateAssetBundleCar, while bundle cars take the download path. The index has to be set
 * before a car is put on the stand, because the announced record is looked up by it. OnFrame then
 * keeps the arrows, the camera and the download bar up to date.
 */
#include "game/garage/BaseGarage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/CarTypeData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/CategoryStrip.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/Characters.h"
#include "game/vehicle/CollisionDamage.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside {
namespace {

constexpr std::string_view FirstVisitKey = "display_ftue_catalogue";

// A name that does not parse counts as SUV, so callers get a category for any text.
VehicleCategory CategoryNamed(std::string_view name) {
    return ParseEnum<VehicleCategory>(name).value_or(VehicleCategory::SUV);
}

CarDynamicData* Catalogue() { return CarDynamicData::carDynamicData.Get(); }

/// A car on the stand is a model: it does not drive, fall or sound.
void MakeDisplayCar(Object& car) {
    // Each part is optional, so a template without one of them can still be shown.
    if (const Ref<VehicleControl> control = car.Get<VehicleControl>()) control->SetEnabled(false);
    if (const Ref<CustomPlayerController> damage = car.Get<CustomPlayerController>()) damage->SetEnabled(false);
    if (const Ref<Rigidbody> body = car.Get<Rigidbody>()) body->SetKinematic(true);
    if (const Ref<Object> sound = car.FindChild("EngineSound")) sound->SetActive(false);
}

}  // namespace

// Binds members to the names used from outside the class. The name SetCarCategory leads to
// SetCarCategoryNow, the one-argument form without a delay. carSpawnPoint is marked Required, and
// InstantiateAssetBundleCar uses it without a null test.
void BaseGarage::Describe(Type<BaseGarage>& type) {
    type.Field("_vehicleChanged", &BaseGarage::_vehicleChanged)
        .Field("_categoryChanged", &BaseGarage::_categoryChanged)
        .Field("carSpawnPoint", &BaseGarage::carSpawnPoint, Required)
        .Field("garageCamera", &BaseGarage::garageCamera)
        .Field("AutoAdjustCam", &BaseGarage::AutoAdjustCam)
        .Property("camTargetPos", &BaseGarage::camTargetPos, &BaseGarage::SetCamTargetPos)
        .Field("NextButton", &BaseGarage::NextButton)
        .Field("PreviousButton", &BaseGarage::PreviousButton)
        .Field("CategoryUpBtn", &BaseGarage::CategoryUpBtn)
        .Field("CategoryDownBtn", &BaseGarage::CategoryDownBtn)
        .Field("DownloadingPanel", &BaseGarage::DownloadingPanel)
        .Field("DownloadingCancelConfirmPanel", &BaseGarage::DownloadingCancelConfirmPanel)
        .Field("LowMemoryPopup", &BaseGarage::LowMemoryPopup)
        .Field("CarRedownloadPopup", &BaseGarage::CarRedownloadPopup)
        .Field("DownloadingText", &BaseGarage::DownloadingText)
        .Field("DownloadingPercentageText", &BaseGarage::DownloadingPercentageText)
        .Field("FillImage", &BaseGarage::FillImage)
        .Field("downloadingCarNoText", &BaseGarage::downloadingCarNoText)
        .Method("SetCarCategory", &BaseGarage::SetCarCategoryNow)
        .Method("GenerateCar", &BaseGarage::GenerateCar)
        .Method("_Next", &BaseGarage::_Next)
        .Method("_Previous", &BaseGarage::_Previous)
        .Method("CoinPurchaseButton", &BaseGarage::CoinPurchaseButton)
        .Method("BluePrintPurchaseButton", &BaseGarage::BluePrintPurchaseButton)
        .Method("KeyPurchaseButton", &BaseGarage::KeyPurchaseButton)
        .Method("WatchVideoToUnlockCar", &BaseGarage::WatchVideoToUnlockCar)
        .Method("WatchVideoToTestDriveCar", &BaseGarage::WatchVideoToTestDriveCar)
        .Method("ColorButton_MultipleColor_func", &BaseGarage::ColorButton_MultipleColor_func)
        .Method("WatchVideoToUnlockColor", &BaseGarage::WatchVideoToUnlockColor)
        .Method("SelectCar", &BaseGarage::SelectCar)
        .Method("TestDriveCar", &BaseGarage::TestDriveCar)
        .Method("NextLevel", &BaseGarage::NextLevel)
        .Method("OpenHome", &BaseGarage::OpenHome)
        .Method("CarPopUpStore", &BaseGarage::CarPopUpStore)
        .Method("OpenStore", &BaseGarage::OpenStore)
        .Method("CancelDownload", &BaseGarage::CancelDownload)
        .Method("CancelDownloadYes", &BaseGarage::CancelDownloadYes)
        .Method("CancelDownloadNo", &BaseGarage::CancelDownloadNo)
        .Method("LowMemoryPopupOk", &BaseGarage::LowMemoryPopupOk)
        .Method("TakeBackToThePreviousCar", &BaseGarage::TakeBackToThePreviousCar);
}

void BaseGarage::OnCreate() {
    if (!_inst) _inst = this;
    // The first garage keeps _inst while it is set, but the bundle receiver is pointed at the
    // newest one, so downloads report to the garage created last.
    CarBundleReceivers::garage = this;
    // The key is written along with the event, so the event goes out once for as long as the
    // stored preferences last.
    if (!Prefs::Has(FirstVisitKey)) {
        Prefs::SetInt(FirstVisitKey, 1);
        LogEvent("display_ftue_catalogue", {{"action", "shown"}}, false);
    }
    Time::SetScale(1);
    VeskGameConstants::stopAutoDownload = false;
    // Asked for here because OnStart already reads the catalogue's sorted lists.
    if (CarDynamicData* catalogue = Catalogue()) catalogue->LoadGarageData();
}

void BaseGarage::GrantUnlockedCarsTheirColours(const CarDynamicData* catalogue) {
    // Runs at each garage start, but only when the setting is exactly 1, and only for cars whose
    // own unlock flag is stored.
    if (!catalogue || VeskGameConstants::isUnlockingCarUnlockColors() != 1) return;
    for (const auto& car : catalogue->SortedDynamicCars)
        if (PrefArrayCodec::GetBool("CarIsUnlock_" + car._CarName)) VeskGameConstants::UnlockCarColors(car._CarName);
}

void BaseGarage::ReportAbandonFromPause() {
    // The flag is static and outlives this garage, so later garage starts report nothing while it
    // stays set.
    if (VeskGameConstants::garageSource != "pause_screen" || abaundendTriggered) return;
    abaundendTriggered = true;
    const std::string event = "abandon_level";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", "pause_garage_button", true);
}

void BaseGarage::OnStart() {
    CarDynamicData* catalogue = Catalogue();
    GrantUnlockedCarsTheirColours(catalogue);
    ReportAbandonFromPause();
    // Has to come before SetCarCategory below, which may put a car on the stand at once:
    // InstantiateAssetBundleCar needs the rotator to reset the angle and to find the car's parent.
    _mouseRotator = Object::FindOfType<MouseOrbitImproved>();
    if (!catalogue) return;
    CurrentListSize = static_cast<int>(catalogue->SortedDynamicCars.size());
    // An empty name in the answer means that the catalogue does not know the stored car, so the
    // default car takes its place before its category is looked up.
    if (catalogue->GetCarProperties(VeskGameConstants::CurrentCar())._CarName.empty())
        VeskGameConstants::CurrentCar.Set(VeskGameConstants::DefaultCar);
    VeskGameConstants::CurrentCar.Set(VeskGameConstants::CurrentCar());
    // Normally the garage opens on the current car's category. When the blip is set, the category
    // already stored is kept instead, and the flag is cleared so that this happens for one visit
    // only.
    if (!VeskGameConstants::CarUnlockBlip()) {
        VeskGameConstants::CurrentCarCategory.Set(VeskGameConstants::GetCarCategoryForGarage());
    } else {
        VeskGameConstants::CarUnlockBlip.Set(false);
    }
    SetCarCategory(VeskGameConstants::CurrentCarCategory(), 0);
    StartBackgroundDownload();
}

void BaseGarage::OnDestroy() {
    // Clears the receiver only if it is still this garage, so that one created in the meantime
    // stays registered.
    if (CarBundleReceivers::garage == this) CarBundleReceivers::garage = nullptr;
    // Leaving: a test drive begun at an end screen gives the player's own car back, and a car never owned is never
    // left selected.
    const std::string current = VeskGameConstants::CurrentCar();
    // A test drive that did not begin at an end screen matches neither branch, so its car stays
    // selected.
    if (VeskGameConstants::isTestDriving() && VeskGameConstants::comingToGarageFromEnd) {
        VeskGameConstants::comingToGarageFromEnd = false;
        // PreviousSelectedCar is read here before the next line overwrites it; swapping the two
        // would lose the player's car.
        VeskGameConstants::CurrentCar.Set(VeskGameConstants::PreviousSelectedCar());
        VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::PreviousUnlockedCar);
    } else if (!VeskGameConstants::isTestDriving() && !CarUnlocks::IsCarUnlocked(current)) {
        VeskGameConstants::CurrentCar.Set(VeskGameConstants::PreviousSelectedCar());
    }
}

int BaseGarage::Index() const { return VeskGameConstants::Last_Current_Index(); }

// Gives null for -1 (a step back from the first car) and for the list's size (a step past the
// last). The pointer leads into LocalGarageOrder, so do not keep it across anything that refills
// that list, such as SetCarCategory or ReLoadLocalGarage.
const _DynamicCarProperties* BaseGarage::ShownRecord() const {
    const int index = Index();
    if (index < 0 || index >= static_cast<int>(LocalGarageOrder.size())) return nullptr;
    return &LocalGarageOrder[static_cast<size_t>(index)];
}

void BaseGarage::SetCurrentVisibleCar(Ref<Object> car) {
    currentVisibleCar = car;
    currentCarScript = car ? car->Get<Cars>() : nullptr;
    // Sent after both references are updated, so that listeners can already ask for the new car
    // and its script.
    if (const _DynamicCarProperties* record = ShownRecord()) _vehicleChanged(*record);
}

void BaseGarage::Init() {
    if (const _DynamicCarProperties* record = ShownRecord()) _vehicleChanged(*record);
}

void BaseGarage::SetCarCategory(std::string category, float delay) {
    // Asking for the category already open changes nothing; ShowCurrentCar gets past this by
    // clearing previousCategory first.
    if (category == previousCategory) return;
    previousCategory = category;
    // Stored before any car is generated, since GenerateCar compares this value with the current
    // car's own category.
    VeskGameConstants::CurrentCarCategory.Set(category);
    const VehicleCategory parsed = CategoryNamed(category);
    ClearStand();
    // Starts at the first car; GenerateCar may move the index on to the current car.
    VeskGameConstants::Last_Current_Index.Set(0);
    LocalGarageOrder.clear();
    if (CarDynamicData* catalogue = Catalogue()) {
        const auto slot = static_cast<size_t>(parsed);
        // A category beyond the catalogue's lists leaves the list empty, and GenerateCar then
        // leaves the stand empty too.
        if (slot < catalogue->SortedCategoryCars.size())
            LocalGarageOrder = catalogue->SortedCategoryCars[slot]._SortedCarsList;
    }
    if (const Ref<UIMagnifyScroller> strip = UIMagnifyScroller::_inst) {
        strip->currentElementNum = strip->GetCategoryNumberForGarage(parsed);
        strip->ResetToggles();
        // Whatever chose the category, the strip glides to it and does not pull back to where it was.
        strip->SetIsButtonScroll(true);
    }
    // During the delay the list is already the new one and the stand is bare; only the car itself
    // comes later.
    if (delay > 0) {
        Delay("GenerateCar", delay, [this] { GenerateCar(); });
        return;
    }
    GenerateCar();
}

void BaseGarage::CatalogueLoaded() {
    // One background chain a visit: the one begun at start goes on by itself.
    if (tempNoOfCar == 0) StartBackgroundDownload();
    CurrentListSize = Catalogue() ? static_cast<int>(Catalogue()->SortedDynamicCars.size()) : 0;
    Start(ReLoadLocalGarage());
}

// The shown category's list, so that the arrows keep walking the cars on show; the car on the stand stays.
Task BaseGarage::ReLoadLocalGarage() {
    co_await Seconds(0.1f);
    // Catalogue and category are both read after the wait, so a category chosen in the meantime is
    // the one that gets refilled.
    CarDynamicData* catalogue = Catalogue();
    if (!catalogue) co_return;
    catalogue->UpdateCategoryLists();
    const auto slot = static_cast<size_t>(CategoryNamed(VeskGameConstants::CurrentCarCategory()));
    if (slot < catalogue->SortedCategoryCars.size())
        LocalGarageOrder = catalogue->SortedCategoryCars[slot]._SortedCarsList;
    ReInit();
}

void BaseGarage::ShowCurrentCar() {
    previousCategory.clear();
    SetCarCategory(VeskGameConstants::GetCarCategoryForGarage(), 0);
}

void BaseGarage::GenerateCar() {
    ReInit();
    if (LocalGarageOrder.empty()) return;
    // In the current car's own category the index moves to that car: with A, B, C listed and C
    // current, it goes from 0 to 2. If the car is not listed, the index stays as it was.
    if (VeskGameConstants::CurrentCarCategory() == VeskGameConstants::GetCarCategoryForGarage()) {
        const auto found =
            std::ranges::find(LocalGarageOrder, VeskGameConstants::CurrentCar(), &_DynamicCarProperties::_CarName);
        if (found != LocalGarageOrder.end())
            VeskGameConstants::Last_Current_Index.Set(static_cast<int>(found - LocalGarageOrder.begin()));
    }
    const _DynamicCarProperties* record = ShownRecord();
    if (!record) return;
    if (record->_IsAssetBundle) {
        ShowBundleCar(*record, false);
        return;
    }
    ShowResourceCar(*record);
    // A car that was put on the stand has already done both of these. They are repeated for the
    // case where no template could be loaded, so that the arrows still come back.
    SetNavigation(true);
    SetCameraAngleAndColor();
}

void BaseGarage::ClearStand() {
    if (currentVisibleCar) currentVisibleCar->Destroy();
    currentVisibleCar = nullptr;
    currentCarScript = nullptr;
}

void BaseGarage::ShowResourceCar(const _DynamicCarProperties& record) {
    // Tries the car's own template, then the default car's. If both fail, an error is logged and
    // nothing is put on the stand.
    Ref<Object> carTemplate = Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + record._CarName);
    if (!carTemplate)
        carTemplate =
            Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + VeskGameConstants::DefaultCar);
    if (!carTemplate) {
        Log::Error("No car template for {}", record._CarName);
        return;
    }
    InstantiateAssetBundleCar(carTemplate);
}

void BaseGarage::InstantiateAssetBundleCar(Ref<Object> carGO) {
    VeskGameConstants::isCacheingFromGarage = false;
    // A bundle that yields no object takes the player one car back rather than leaving an empty
    // stand. ShowResourceCar returns earlier in that case, so only other callers can pass null.
    if (!carGO) {
        SetNavigation(true);
        _Previous();
        return;
    }
    ClearStand();
    // Each car is put on the stand turned back to its first angle, so that it faces the way the part views expect.
    if (_mouseRotator) _mouseRotator->ResetPos();
    // The car hangs under the rotator's base object when there is one, and under the spawn point
    // otherwise; its position and rotation come from the spawn point either way.
    const Ref<Object> stand =
        _mouseRotator && _mouseRotator->garageBaseObject ? _mouseRotator->garageBaseObject : carSpawnPoint;
    Object& car = carGO->Instantiate(carSpawnPoint->Position(), carSpawnPoint->Rotation(), stand);
    // Switched off before the car is activated, so that a car instantiated inactive does not wake
    // with its controls on.
    MakeDisplayCar(car);
    car.SetActive(true);
    SetCurrentVisibleCar(&car);
    SetCameraAngleAndColor();
    SetNavigation(true);
}

void BaseGarage::SetNavigation(bool shown) {
    for (const Ref<Object>& control : {NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn})
        if (control) control->SetActive(shown);
}

void BaseGarage::SetCameraAngleAndColor() {
    const _DynamicCarProperties* shown = ShownRecord();
    const CarDynamicData* catalogue = Catalogue();
    if (!currentVisibleCar || !shown || !catalogue) return;
    // The kind is looked up by name in the full catalogue. A car not found there keeps the
    // previous kind, and EaseCamera notices a change on its next run.
    const auto found =
        std::ranges::find(catalogue->SortedDynamicCars, shown->_CarName, &_DynamicCarProperties::_CarName);
    if (found != catalogue->SortedDynamicCars.end()) curVehicleType = found->_CarType;
}

namespace {

Ref<VehicleCharacterSettings> MeasuredCar(const Ref<Object>& shown) {
    const Ref<VehicleCharacterSettings> own = shown ? shown->Get<VehicleCharacterSettings>() : nullptr;
    return own ? own : VehicleCharacterSettings::instance;
}

}  // namespace

// Between two cars (the strip moving on, a download) the view keeps the last car's framing rather than closing in.
void BaseGarage::Measure() const {
    const Ref<VehicleCharacterSettings> car = MeasuredCar(currentVisibleCar);
    // An empty bound counts as not measured, so the last good figures stay. Bounds and aspect are
    // replaced together and thus describe the same car.
    if (!car || car->vehicleBound.IsEmpty()) return;
    measuredBounds = car->vehicleBound;
    measuredAspect = car->VehicleAspect();
}

// Measures on each call, so callers need no preparation. Before any car is measured, the starting
// figures give a length of 4.6 and a ratio of about 3.17.
Bounds BaseGarage::GetCurrentCarBounds() const {
    Measure();
    return measuredBounds;
}

float BaseGarage::GetCurrentCarLength() const { return GetCurrentCarBounds().Size().z; }

float BaseGarage::GetCurrentVehicleAspect() const {
    Measure();
    return measuredAspect;
}

void BaseGarage::_Next() {
    const int old = Index();
    ShowNextPrevButton = false;
    // The index moves first and is checked afterwards: in a list of three, stepping on from 2
    // stores 3, ShownRecord gives null, and the strip takes over.
    VeskGameConstants::Last_Current_Index.Set(old + 1);
    ClearStand();
    const _DynamicCarProperties* record = ShownRecord();
    if (record) {
        Delay("SendNextMessagesToFirebase", 0.025f, [this] { SendNextMessagesToFirebase(); });
        if (record->_IsAssetBundle) {
            // The arrows stay hidden until the bundle car reaches InstantiateAssetBundleCar, which
            // shows them again.
            SetNavigation(false);
            ShowBundleCar(*record, true);
            return;
        }
        ShowResourceCar(*record);
        return;
    }
    // Past the last car, the strip moves on to the next category, which opens on its first car.
    SetNavigation(false);
    if (UIMagnifyScroller::_inst) {
        UIMagnifyScroller::_inst->ScrollNext();
    } else {
        // With no strip to move on, the old index is restored and a car generated again, since the
        // stand was already cleared.
        VeskGameConstants::Last_Current_Index.Set(old);
        GenerateCar();
    }
}

void BaseGarage::_Previous() {
    const int old = Index();
    // Sent before the index changes, so both the name and the number are those of the car being
    // left.
    SendPrevMessagesToFirebase();
    ShowNextPrevButton = false;
    VeskGameConstants::Last_Current_Index.Set(old - 1);
    ClearStand();
    if (const _DynamicCarProperties* record = ShownRecord()) {
        if (record->_IsAssetBundle) {
            SetNavigation(false);
            HandleAssetBundle();
            return;
        }
        ShowResourceCar(*record);
        return;
    }
    SetNavigation(false);
    if (UIMagnifyScroller::_inst) {
        UIMagnifyScroller::_inst->ScrollPrev();
    } else {
        // A failed step back leaves the index at -1, so it returns to the first car.
        VeskGameConstants::Last_Current_Index.Set(0);
        GenerateCar();
    }
}

// The number sent counts from one, so index 0 goes out as 1. Without a HUD the item name is sent
// empty.
void BaseGarage::SendBrowsingEvent(const std::string& button) {
    // The car the HUD last drew: the new one after a step forward, the one being left before a step back.
    LogEvent("display_item",
             {{"item_category", VeskGameConstants::CurrentCarCategory()},
              {"item_name", BaseGarageUIManager::instance ? BaseGarageUIManager::instance->currentlyDisplayingVehicle
                                                          : std::string()},
              {"button", button},
              {"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"item_no", Index() + 1}});
}

void BaseGarage::KeepArrows() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) {
        // While the strip moves on, no car is shown and the arrows wait for the next one.
        if (NextButton && NextButton->IsActiveSelf()) SetNavigation(false);
        return;
    }
    // Once an arrow has been used, the arrows of a bundle car are left to the download path, so
    // this does not bring them back while the car is still being fetched.
    if (shown->_IsAssetBundle && !ShowNextPrevButton) return;
    for (const Ref<Object>& arrow : {NextButton, PreviousButton})
        if (arrow && !arrow->IsActiveSelf()) arrow->SetActive(true);
}

void BaseGarage::EaseCamera() {
    if (!garageCamera) return;
    // The preset is loaded again only when the kind of vehicle changes, not on each frame.
    if (!carTypeData || presetType != curVehicleType) {
        carTypeData = CarTypeData::Load(curVehicleType);
        presetType = curVehicleType;
    }
    if (!AutoAdjustCam) {
        cameraTarget = carTypeData->_camTargetPositon;
        Object& view = garageCamera->Owner();
        view.SetLocalPosition(Lerp(view.LocalPosition(), cameraTarget, Time::Delta()));
        newFOV = carTypeData->_garageFOV;
    }
    // Runs with either kind of framing and covers a share of the gap per frame: from 60 towards 50
    // with a step of 0.02 s, the angle becomes 59.8.
    garageCamera->SetFieldOfView(Lerp(garageCamera->FieldOfView(), newFOV, Time::Delta()));
}

void BaseGarage::OnFrame() {
    KeepArrows();
    EaseCamera();
    if (startDownloadAnim && FillImage) {
        // Fills by 0.2 per second of real time and stops at 0.6, so an empty bar takes three
        // seconds. The percentage drops its fraction: 0.257 reads as 25%.
        FillImage->SetFillAmount(std::min(0.6f, FillImage->FillAmount() + Time::RealDelta() * 0.2f));
        if (FillImage->FillAmount() >= 0.6f) startDownloadAnim = false;
        if (DownloadingPercentageText)
            DownloadingPercentageText->SetText(fmt::format("{}%", static_cast<int>(FillImage->FillAmount() * 100)));
    }
}

}  // namespace kerbside
