/*
 * Draws the garage screen from one car record at a time. UpdateVehicleDetails writes the texts and
 * bars, hands the garage its camera settings, and ends in ShowButtons, which works out button
 * visibility from the record, the saved unlocks and the test-drive balance. The wallet takes a
 * separate path: OnFrame polls it, whichever car is shown. Per-car saved values are keyed by the
 * car's catalogue name, not by the title the player sees. The only value saved here is the
 * first-visit mark.
 */
#include "game/garage/BaseGarageUIManager.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/GarageTexts.h"
#include "game/results/ResultEvents.h"
#include "game/shell/AudioManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view TitlesResource = "catalogue/CarTitles";
constexpr std::string_view FirstVisitKey = "FTUE_Garage";

// An unset reference is skipped, so a layout may leave out a label without stopping the rest of
// the update.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Only exactly 1 takes the singular text; 0 videos reads as a plural, like 2.
std::string Videos(int count) { return garage::Tr(count == 1 ? "Garage.Video" : "Garage.Videos", count); }

}  // namespace

// The strings are separate from the member names, so renaming a member leaves its registered name
// as it was. Anything that looks a field or method up by name depends on these spellings, mixed
// capitals included.
void BaseGarageUIManager::Describe(Type<BaseGarageUIManager>& type) {
    type.Field("driveText", &BaseGarageUIManager::driveText)
        .Field("carName", &BaseGarageUIManager::carName)
        .Field("CarNumber", &BaseGarageUIManager::CarNumber)
        .Field("carBonusText", &BaseGarageUIManager::carBonusText)
        .Field("CarSpeed", &BaseGarageUIManager::CarSpeed)
        .Field("CarHealth", &BaseGarageUIManager::CarHealth)
        .Field("CoinButtonText", &BaseGarageUIManager::CoinButtonText)
        .Field("BluePrintsButtonText", &BaseGarageUIManager::BluePrintsButtonText)
        .Field("KeysButtonText", &BaseGarageUIManager::KeysButtonText)
        .Field("WatchVideoButtonText", &BaseGarageUIManager::WatchVideoButtonText)
        .Field("TestDriveVideoButtonText", &BaseGarageUIManager::TestDriveVideoButtonText)
        .Field("TestDriveButtonText", &BaseGarageUIManager::TestDriveButtonText)
        .Field("TestDriveInfoText", &BaseGarageUIManager::TestDriveInfoText)
        .Field("SelectButtonText", &BaseGarageUIManager::SelectButtonText)
        .Field("UnlockByXPText", &BaseGarageUIManager::UnlockByXPText)
        .Field("CoinBalanceText", &BaseGarageUIManager::CoinBalanceText)
        .Field("BluePrintBalanceText", &BaseGarageUIManager::BluePrintBalanceText)
        .Field("KeyBalanceText", &BaseGarageUIManager::KeyBalanceText)
        .Field("CategoryText", &BaseGarageUIManager::CategoryText)
        .Field("CarSpeedFill", &BaseGarageUIManager::CarSpeedFill)
        .Field("CarHealthFill", &BaseGarageUIManager::CarHealthFill)
        .Field("CoinsButton", &BaseGarageUIManager::CoinsButton)
        .Field("BluePrintsButton", &BaseGarageUIManager::BluePrintsButton)
        .Field("KeysButton", &BaseGarageUIManager::KeysButton)
        .Field("WatchVideoButton", &BaseGarageUIManager::WatchVideoButton)
        .Field("SelectCurrentCar", &BaseGarageUIManager::SelectCurrentCar)
        .Field("TestDriveVideoButton", &BaseGarageUIManager::TestDriveVideoButton)
        .Field("TestDriveButton", &BaseGarageUIManager::TestDriveButton)
        .Field("BottomButtonsPanel", &BaseGarageUIManager::BottomButtonsPanel)
        .Field("UnlockByXPLabel", &BaseGarageUIManager::UnlockByXPLabel)
        .Field("UnlockVehicleLabel", &BaseGarageUIManager::UnlockVehicleLabel)
        .Field("CustOptionsDummyPanel", &BaseGarageUIManager::CustOptionsDummyPanel)
        .Field("DesignerCarBrandImage", &BaseGarageUIManager::DesignerCarBrandImage)
        .Field("FadePanel", &BaseGarageUIManager::FadePanel)
        .Field("CarCategoryScrollPanel", &BaseGarageUIManager::CarCategoryScrollPanel)
        .Field("notEnoughCoinsPopup", &BaseGarageUIManager::notEnoughCoinsPopup)
        .Field("notEnoughBluePrintsPopup", &BaseGarageUIManager::notEnoughBluePrintsPopup)
        .Field("notEnoughKeysPopup", &BaseGarageUIManager::notEnoughKeysPopup)
        .Field("MAXSpeed", &BaseGarageUIManager::MAXSpeed)
        .Field("MAXHealth", &BaseGarageUIManager::MAXHealth)
        .Method("UpdateVehicleDetails", &BaseGarageUIManager::UpdateVehicleDetails)
        .Method("UpdateCategoryDetails", &BaseGarageUIManager::UpdateCategoryDetails)
        .Method("HideGarageOptions", &BaseGarageUIManager::HideGarageOptions)
        .Method("SetTestDriveDrivingText", &BaseGarageUIManager::SetTestDriveDrivingText)
        .Method("SetDrivingText", &BaseGarageUIManager::SetDrivingText);
}

void BaseGarageUIManager::OnCreate() { instance = this; }

void BaseGarageUIManager::SetTestDriveDrivingText() { SetText(TestDriveButtonText, garage::Tr("Garage.Driving")); }

void BaseGarageUIManager::SetDrivingText() { SetText(driveText, garage::Tr("Garage.Driving")); }

// The presence of the key is what counts, not its value, so storing 0 is enough to make later
// starts return early. The event therefore goes out only on a start that finds no mark.
void BaseGarageUIManager::OnStart() {
    if (Prefs::Has(FirstVisitKey)) return;
    Prefs::SetInt(FirstVisitKey, 0);
    LogEvent("tap_ftue_catalogue", {{"tap", "tap"}}, false);
}

void BaseGarageUIManager::OnEnable() {
    if (AudioManager::instance) AudioManager::instance->MuteSfx(true);
}

// Pairs with OnEnable; a change to one needs the same change to the other, or the mute would
// outlast the screen.
void BaseGarageUIManager::OnDisable() {
    if (AudioManager::instance) AudioManager::instance->MuteSfx(false);
}

// Reading the balances each frame means a purchase or reward made anywhere shows up without this
// class being told.
void BaseGarageUIManager::OnFrame() {
    SetText(CoinBalanceText, std::to_string(ScoreManager::GetCoinBalance()));
    SetText(BluePrintBalanceText, std::to_string(ScoreManager::GetBluePrintsBalance()));
    SetText(KeyBalanceText, std::to_string(ScoreManager::GetKeysBalance()));
}

// A missing resource, a car without an entry and an entry that is not a string all end in the same
// fallback, so the label is never left blank for want of a title.
std::string BaseGarageUIManager::TitleOf(const std::string& name) {
    const std::shared_ptr<const Node> titles = Resources::LoadData(std::string(TitlesResource));
    if (titles && (*titles)[name].IsString()) return (*titles)[name].AsString();
    return name;
}

// The record is taken by value and `n` refers into that copy, so the name stays valid to the end
// even if the calls below change the caller's record.
void BaseGarageUIManager::UpdateVehicleDetails(_DynamicCarProperties car) {
    const std::string& n = car._CarName;
    Log::Info("Car Changed :{}", n);
    currentlyDisplayingVehicle = n;
    SetText(carName, TitleOf(n));
    SetText(carBonusText, fmt::format("+{}", car._CarBonus));
    SetText(CarSpeed, std::to_string(car._Speed));
    SetText(CarHealth, std::to_string(car._Health));
    // Both operands are cast so that the division is not done in integers: speed 150 against a
    // MAXSpeed of 300 fills 0.5 of the bar, where integer division would give 0. The maxima must
    // stay above zero.
    if (CarSpeedFill) CarSpeedFill->SetFillAmount(static_cast<float>(car._Speed) / static_cast<float>(MAXSpeed));
    if (CarHealthFill) CarHealthFill->SetFillAmount(static_cast<float>(car._Health) / static_cast<float>(MAXHealth));
    SetText(CoinButtonText, std::to_string(car._CoinValue));
    SetText(BluePrintsButtonText, std::to_string(car._BluePrintsValue));
    SetText(KeysButtonText, std::to_string(car._KeysValue));
    // With nothing saved the record's full number is shown, so the saved value is read as videos
    // still to watch, whatever its key suggests.
    SetText(WatchVideoButtonText, Videos(Prefs::GetInt(n + "_NoAdsWatched", car._AdsValue)));
    SetText(TestDriveVideoButtonText, Videos(Prefs::GetInt(n + "_NoTestDriveAdsWatched", car._TestDriveAdsValue)));
    SetText(UnlockByXPText, garage::Tr("Garage.UnlockWithXP", car._XPValue));
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    const int balance = catalogue ? catalogue->GetTestDriveBalance(n) : 0;
    // Unlike Videos, this uses the singular text for 0 as well as 1. Without a catalogue the
    // balance counts as 0.
    const std::string drives = garage::Tr(balance < 2 ? "Garage.TestDriveOne" : "Garage.TestDrives", balance);
    SetText(TestDriveInfoText, drives);
    SetText(TestDriveButtonText,
            n == VeskGameConstants::CurrentCar() ? garage::Tr("Garage.Driving") : garage::Tr("Garage.TestDrive"));
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        garage->_GarageCamMargin = car._GarageCamMargin;
        garage->HeightOffset = car._heightOffset;
        // The stored index counts from 0, so index 0 in an order of 12 cars reads "1 / 12". It is
        // read from the saved state and not from `car`, so it must already point at this car when
        // the method is called.
        SetText(CarNumber,
                fmt::format("{} / {}", VeskGameConstants::Last_Current_Index() + 1, garage->LocalGarageOrder.size()));
    }
    ShowButtons(car);
}

// Take an unowned car sold for coins and videos, with test drives on. Before the test drive is
// unlocked, the coin and test-drive video buttons show. Once unlocked with 3 drives left, only the
// test-drive button shows of these. At 0 drives the coin button returns, joined by the unlock
// video button. Owning the car hides them all.
void BaseGarageUIManager::ShowButtons(const _DynamicCarProperties& car) {
    const std::string& n = car._CarName;
    const bool owned = CarUnlocks::IsCarUnlocked(n);
    const bool tdUnlocked = Prefs::GetInt(std::string(KeyPrefixes::KEY_ISCARTESTDRIVEUNLOCKED) + n) == 1;
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    const int balance = catalogue ? catalogue->GetTestDriveBalance(n) : 0;
    // Needs both the saved switch, which counts as on until something is saved, and the car's own
    // flag.
    const bool tdOn = Prefs::GetInt("isTestDriveVisibleInGarage", 1) == 1 && car._IsTestDrive;
    const bool tdActive = tdOn && tdUnlocked && balance > 0;
    // Tells "used up" from "never unlocked": both have no drives left, but only the first may
    // offer the unlock videos while test drives are on.
    const bool tdUsedUp = tdUnlocked && balance < 1;
    SetShown(SelectCurrentCar, owned);
    SetText(SelectButtonText,
            garage::Tr(n == VeskGameConstants::CurrentCar() ? "Garage.Driving" : "Garage.Drive.Button"));
    SetShown(CoinsButton, car._UnlockByCoin && !owned && !tdActive);
    SetShown(BluePrintsButton, car._UnlockByBluePrints && !owned && !tdActive);
    SetShown(KeysButton, car._UnlockByKeys && !owned && !tdActive);
    // The two video buttons never show together: this one needs test drives off or used up, the
    // other needs them on and not yet unlocked.
    SetShown(WatchVideoButton, car._UnlockByAds && !owned && (!tdOn || tdUsedUp));
    SetShown(TestDriveVideoButton, tdOn && !owned && !tdUnlocked);
    SetShown(TestDriveButton, tdActive && !owned);
    // XP is left out of this test, so an unowned car that can be had by XP alone, with no test
    // drive, hides the panel and keeps only the XP label.
    SetShown(BottomButtonsPanel,
             owned || tdOn || car._UnlockByCoin || car._UnlockByBluePrints || car._UnlockByKeys || car._UnlockByAds);
    SetShown(UnlockByXPLabel, car._UnlockByXP && !owned);
    SetShown(UnlockVehicleLabel, !owned);
    // The same option set that CarCustomisation copies into `_modes`; the values 0 and 1 both
    // leave the panel hidden.
    SetShown(CustOptionsDummyPanel, car._CustomiseOption > 1);
}

// The enumerator's name is part of the localisation key, so renaming a category means renaming its
// text too.
void BaseGarageUIManager::UpdateCategoryDetails(VehicleCategory category) {
    SetShown(DesignerCarBrandImage, category == VehicleCategory::HOTROD);
    SetText(CategoryText, garage::Tr("Garage.Category." + EnumName(category)));
}

// No method of this class turns these two panels back on; that is left to the caller.
void BaseGarageUIManager::HideGarageOptions() {
    SetShown(FadePanel, false);
    SetShown(CarCategoryScrollPanel, false);
}

}  // namespace kerbside
