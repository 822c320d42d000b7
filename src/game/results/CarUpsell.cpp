/*
 * Picks one car from a fixed order for the end screen and shows what the player can do with it.
 * SetupRightPanel drives the work: ChooseCar settles CarToShow, ShowCar spawns the model, the
 * catalogue record fills car, AdvanceState moves the stored state on, and ShowOffer and
 * LogPanelEvent read the result. The place in the order, the state and the interest flag live in
 * Prefs, so the next visit picks up where this one ended. The steps must keep their order, because
 * later ones read what earlier ones stored.
 */
#include "game/results/CarUpsell.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/CarDisplays.h"
#include "game/play/UIManager.h"
#include "game/results/GameOverPanel.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarSoundSettings.h"

namespace kerbside {
namespace {

constexpr std::string_view CounterKey = "CarUpsellOrderCounter";
constexpr std::string_view StateKey = "CarUpsellState";
constexpr std::string_view InterestKey = "isInterestShownInCarUpsell";
constexpr std::string_view ExitKey = "isExitOnTestDrive";
constexpr std::string_view TitlesPath = "catalogue/CarTitles.json";

using Offer = CarUpsell::CarUpsellStatus;

const auto& Order() { return VeskGameConstants::CarUpsellOrder; }
int OrderSize() { return static_cast<int>(Order().size()); }

// Strips spaces and tabs at both ends. For " Truck\t" the first kept character is at 1 and the
// last at 5, so the length is 5 - 1 + 1 = 5 and "Truck" remains.
std::string Trimmed(std::string_view name) {
    const size_t first = name.find_first_not_of(" \t");
    // A name made of blanks alone has nothing to keep, and npos must not reach the length
    // arithmetic below.
    if (first == std::string_view::npos) return {};
    return std::string(name.substr(first, name.find_last_not_of(" \t") - first + 1));
}

_DynamicCarProperties Record(const std::string& name) {
    return CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetCarProperties(name)
                                          : _DynamicCarProperties{};
}

int TestDriveBalance(const std::string& name) {
    return CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetTestDriveBalance(name) : 0;
}

/// The car's shop title, or its catalogue name when the titles do not have it.
std::string Title(const std::string& name) {
    // Read and parsed once, on the first call. A missing or malformed file leaves an empty node
    // here for the rest of the run, so every car then falls back to its catalogue name.
    static const Node titles = [] {
        const std::optional<std::string> text = Resources::ReadBytes(std::string(TitlesPath));
        Result<Node> read = text ? Json::Parse(*text) : Result<Node>(Failure{"no car titles"});
        return read ? *read : Node();
    }();
    // The conditional may produce a temporary node; binding it to a const reference keeps it alive
    // until the function returns.
    const Node& title = titles.IsMap() ? titles[name] : Node();
    return title.IsString() ? title.AsString() : name;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

/// "2 VIDEOS" in English, the localised "{0} videos" otherwise.
std::string Videos(int count) {
    // The singular covers every count below 2: 0 gives "0 VIDEO", 1 gives "1 VIDEO" and 3 gives "3
    // VIDEOS".
    if (GlobalLocalisation::Language() == "English") return std::to_string(count) + (count < 2 ? " VIDEO" : " VIDEOS");
    const FormatArg arguments[] = {count};
    // The singular and plural are separate text keys. If no text can be formatted, the bare number
    // is shown.
    return GlobalLocalisation::FormatText(count < 2 ? "Video.Text" : "Videos.Text", arguments)
        .value_or(std::to_string(count));
}

bool Owned(const std::string& name) { return VeskGameConstants::IsCarUnlocked(name); }

bool EveryCarOfTheOrderOwned() {
    // Names are trimmed here just as in ChooseCar, so both ask about ownership with the same
    // spelling.
    return std::all_of(Order().begin(), Order().end(), [](const std::string& name) { return Owned(Trimmed(name)); });
}

/// A bundle car that is not on the device cannot be shown.
bool MissingDownload(const _DynamicCarProperties& record) {
    // A record without a name gives no status key to look up, so the car counts as missing.
    if (record._CarName.empty()) return true;
    if (!record._IsAssetBundle) return false;
    // The download status is stored per car under its name plus "_status"; for a bundle car only 2
    // and 3 count as present.
    const int status = Prefs::GetInt(record._CarName + "_status");
    return status != 2 && status != 3;
}

}  // namespace

// The strings are the names by which the scene refers to these members, so renaming a C++ member
// should leave its string as it is.
void CarUpsell::Describe(Type<CarUpsell>& type) {
    type.Field("CarSpawner", &CarUpsell::CarSpawner)
        .Field("carName", &CarUpsell::carName)
        .Field("carCategory", &CarUpsell::carCategory)
        .Field("notEnoughCoinsPopup", &CarUpsell::notEnoughCoinsPopup)
        .Field("TestDrivePanel", &CarUpsell::TestDrivePanel)
        .Field("LockedCarPanel", &CarUpsell::LockedCarPanel)
        .Field("UnlockedCarPanel", &CarUpsell::UnlockedCarPanel)
        .Field("CarWatchAdButton", &CarUpsell::CarWatchAdButton)
        .Field("TestDriveWatchAdButton", &CarUpsell::TestDriveWatchAdButton)
        .Field("TestDriveButton", &CarUpsell::TestDriveButton)
        .Field("CoinsButton", &CarUpsell::CoinsButton)
        .Field("GarageButton", &CarUpsell::GarageButton)
        .Field("NoOfVideos", &CarUpsell::NoOfVideos)
        .Field("Coins_val", &CarUpsell::Coins_val)
        .Field("TestDriveInfo", &CarUpsell::TestDriveInfo)
        .Field("TestDriveButtonText", &CarUpsell::TestDriveButtonText)
        .Field("TestDriveWatchAdText", &CarUpsell::TestDriveWatchAdText)
        .Field("DrivingText", &CarUpsell::DrivingText)
        .Field("CarToShow", &CarUpsell::CarToShow)
        .Method("GoToGarage", &CarUpsell::GoToGarage)
        .Method("WatchAdForTestDrive", &CarUpsell::WatchAdForTestDrive)
        .Method("TestDrive", &CarUpsell::TestDrive)
        .Method("WatchVideoToUnlockCar", &CarUpsell::WatchVideoToUnlockCar)
        .Method("CoinPurchaseButton", &CarUpsell::CoinPurchaseButton)
        .Method("DriveNow", &CarUpsell::DriveNow)
        .Method("SetupRightPanelSimulateNext", &CarUpsell::SetupRightPanelSimulateNext)
        .Method("SetupRightPanelSimulatePrevious", &CarUpsell::SetupRightPanelSimulatePrevious)
        .Method("SetupRightPanelUIForAllCarunlocked", &CarUpsell::SetupRightPanelUIForAllCarunlocked)
        .Method("SetupTestDrivePanel", &CarUpsell::SetupTestDrivePanel);
}

int CarUpsell::CarUpsellOrderCounter() { return Prefs::GetInt(CounterKey, 0); }

void CarUpsell::SetCarUpsellOrderCounter(int index) {
    Prefs::SetInt(CounterKey, index < 0 || index >= OrderSize() ? 0 : index);
    Prefs::Save();
}

CarUpsell::CarUpsellStatus CarUpsell::CarUpsellState() {
    const int stored = Prefs::GetInt(StateKey, static_cast<int>(Offer::RESET));
    // The number comes from storage, so it is checked before the cast: 0 to 3 map to the
    // enumerators and anything else, such as 7, reads as RESET. Since the numbers persist, the
    // enumerators must keep their order, with NONE last.
    return stored >= 0 && stored <= static_cast<int>(Offer::NONE) ? static_cast<Offer>(stored) : Offer::RESET;
}

void CarUpsell::SetCarUpsellState(CarUpsellStatus state) {
    Prefs::SetInt(StateKey, static_cast<int>(state));
    Prefs::Save();
    // Entering the video offer clears earlier interest, so the player has to show it again on this
    // visit or OnDisable moves on to the next car.
    if (state == Offer::VIDEO) SetInterestShown(false);
}

bool CarUpsell::isInterestShownInCarUpsell() { return Prefs::GetInt(InterestKey) == 1; }

void CarUpsell::SetInterestShown(bool shown) {
    Prefs::SetInt(InterestKey, shown ? 1 : 0);
    Prefs::Save();
}

// Despite the key's name, the stored number is the videos still to watch. It starts from the
// record's value and counts down: with _AdsValue 3 it reads 3, then 2, 1 and 0. It relies on car
// and CarToShow describing the same car.
int CarUpsell::VideosLeftToUnlock() const { return Prefs::GetInt(Key("_NoAdsWatched"), car._AdsValue); }

int CarUpsell::VideosLeftToTestDrive() const {
    return Prefs::GetInt(Key("_NoTestDriveAdsWatched"), car._TestDriveAdsValue);
}

void CarUpsell::OnCreate() { instance = this; }

void CarUpsell::OnStart() { SetupRightPanel(); }

void CarUpsell::SetupRightPanel() {
    // Set before ChooseCar, which offers owned cars only when the whole order is owned.
    isAllCarUpsellUnlocked = EveryCarOfTheOrderOwned();
    ChooseCar();
    if (CarToShow.empty()) {
        // Nothing of the order can be offered: the panel stays empty rather than offer what cannot be had.
        Owner().SetActive(false);
        return;
    }
    if (carName) carName->SetText(Title(CarToShow));
    ShowCar();
    // The record must be loaded before AdvanceState and ShowOffer, which read its test-drive,
    // video and coin settings.
    car = Record(CarToShow);
    if (carCategory) {
        const std::string category(EnumName(car._CarCategory));
        carCategory->SetText(UIManager::GlobalText("Garage.Category." + category, category));
    }
    AdvanceState();
    ShowOffer();
    LogPanelEvent("shown");
}

void CarUpsell::ShowCar() {
    // A model already on the stand is kept, so the simulate methods clear Car before they set the
    // panel up again.
    if (Car || !CarSpawner) return;
    // A car still to be downloaded gives no model now; the offer then shows its name alone.
    Car = CarSpawner->InstantiateVehiclePrefab(CarToShow);
    if (!Car) return;
    // The search includes inactive children, so a sound object that is currently switched off is
    // found as well.
    if (const Ref<CarSoundSettings> sound = Car->GetInChildren<CarSoundSettings>(Search::IncludeInactive))
        sound->Owner().SetActive(false);
}

void CarUpsell::ChooseCar() {
    // The flag is still set when the game went to the background and did not return to this panel.
    // That counts as leaving without interest: the order moves on one car and the offer starts
    // afresh.
    if (isExitOnInterim()) {
        SetExitOnInterim(false);
        SetCarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
        SetCarUpsellState(Offer::RESET);
        SetInterestShown(false);
    }
    CarToShow.clear();
    // Each entry is looked at once at most, so an order with nothing to offer ends the walk.
    for (int visited = 0; visited <= OrderSize(); ++visited) {
        // Writing the counter back passes it through the setter's range check before it is used as
        // an index. A stored 7 with an order of five cars becomes 0.
        SetCarUpsellOrderCounter(CarUpsellOrderCounter());
        const std::string name = Trimmed(Order()[static_cast<size_t>(CarUpsellOrderCounter())]);
        const bool owned = Owned(name);
        const _DynamicCarProperties record = Record(name);
        // A simulated step uses up one pass without offering anything. The loop makes one pass
        // more than the order has entries, so with five cars a step still leaves five passes to
        // look at them all.
        if (issimulateNext || issimulatePrevious) {
            const int step = issimulateNext ? 1 : -1;
            issimulateNext = issimulatePrevious = false;
            // Stepping back stops at the first car, while stepping past the last one wraps to 0 in
            // the setter.
            SetCarUpsellOrderCounter(std::max(0, CarUpsellOrderCounter() + step));
            SetCarUpsellState(Offer::RESET);
            continue;
        }
        if (MissingDownload(record)) {
            Log::Info("CAR UPSELL--> {} is not downloaded, go to garage and try again", name);
        } else if (owned && name == VeskGameConstants::CurrentCar()) {
            // The current car is never offered.
        } else if (isAllCarUpsellUnlocked || !owned) {
            // A car not yet owned is the usual offer. Once the whole order is owned, an owned car
            // other than the current one is offered for driving instead.
            CarToShow = name;
            return;
        } else {
            // The player owns this car while others are still locked, so the walk goes on. The
            // interest flag is left as it was, unlike in the skip below.
            SetCarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
            SetCarUpsellState(Offer::RESET);
            continue;
        }
        // Reached for a car that is not downloaded and for the current car. Both are passed over,
        // and the next car starts from RESET with no interest carried along.
        SetCarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
        SetCarUpsellState(Offer::RESET);
        SetInterestShown(false);
    }
}

// Works out the state for this visit from the one stored by the last, and must run once per setup
// because it writes the result back. A car that offers a test drive goes RESET, TEST_DRIVE, then
// VIDEO for as long as the player's interest keeps it on the panel.
void CarUpsell::AdvanceState() {
    if (isAllCarUpsellUnlocked) {
        // The counter moves on now, so the next visit begins its search at the following car.
        // CarToShow is already chosen and does not change.
        SetCarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
        SetCarUpsellState(Offer::NONE);
        return;
    }
    switch (CarUpsellState()) {
        case Offer::TEST_DRIVE: SetCarUpsellState(Offer::VIDEO); break;
        // Storing the same state again is not idle: the setter also clears the interest flag.
        case Offer::VIDEO: SetCarUpsellState(Offer::VIDEO); break;
        case Offer::RESET:
            // A test drive comes first only if the record allows one and some balance is left;
            // with a balance of 0 the car goes straight to the video offer.
            SetCarUpsellState(car._IsTestDrive && TestDriveBalance(CarToShow) > 0 ? Offer::TEST_DRIVE : Offer::VIDEO);
            break;
        case Offer::NONE: break;
    }
}

// Redraws every text and button from the stored state, the car's record and Prefs, and changes
// none of them. This lets the purchase and video handlers call it again after each change.
void CarUpsell::ShowOffer() {
    const Offer state = CarUpsellState();
    const bool owned = Owned(CarToShow);
    if (NoOfVideos) NoOfVideos->SetText(Videos(VideosLeftToUnlock()));
    if (TestDriveWatchAdText) TestDriveWatchAdText->SetText(Videos(VideosLeftToTestDrive()));
    const int balance = TestDriveBalance(CarToShow);
    const FormatArg arguments[] = {balance};
    const std::string drives =
        GlobalLocalisation::FormatText(balance < 2 ? "Drive.Level.Text" : "ChapterUnlockPopup.FreeDriveWatchAdText",
                                       arguments)
            .value_or(std::to_string(balance));
    if (TestDriveInfo) TestDriveInfo->SetText(drives);
    if (TestDriveButtonText) TestDriveButtonText->SetText(drives);
    if (Coins_val) Coins_val->SetText(std::to_string(car._CoinValue));
    // A car owned on this panel shows as owned at once, whatever the stored state.
    SetActive(TestDrivePanel, state == Offer::TEST_DRIVE && !owned);
    SetActive(LockedCarPanel, state == Offer::VIDEO && !owned);
    // A video button for a car that no video unlocks would do nothing.
    SetActive(CarWatchAdButton, state == Offer::VIDEO && !owned && car._UnlockByAds);
    // The garage button is for a car that neither videos nor coins unlock. A car sold for coins
    // alone gets the locked panel and the coins button, with neither the video button nor this
    // one.
    SetActive(GarageButton, state == Offer::VIDEO && !owned && !car._UnlockByAds && !car._UnlockByCoin);
    SetActive(UnlockedCarPanel, state == Offer::NONE || owned);
    // Coins do not depend on the state, so the button is also there during a test-drive offer.
    SetActive(CoinsButton, car._UnlockByCoin && !owned);
    // TestDriveVideoWatched stores this mark when the last test-drive video is done. It decides
    // which of the two buttons shows, so they are never on together.
    const bool earned = Prefs::GetInt(std::string(VeskGameConstants::KEY_ISCARTESTDRIVEUNLOCKED) + CarToShow) == 1;
    SetActive(TestDriveWatchAdButton, !earned);
    SetActive(TestDriveButton, earned);
}

// Describes the offer over several calls under one event name, with the action last. It reads the
// stored state and counter, so it has to run after AdvanceState has settled them.
void CarUpsell::LogPanelEvent(const std::string& action) {
    const std::string event = "display_end_screen_right_panel";
    LogEvent(event,
             {{"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"item_type", "car"},
              {"item_name", ToLower(CarToShow)},
              {"item_no", CarUpsellOrderCounter() + 1},
              {"item_category", ToLower(std::string(EnumName(car._CarCategory)))}},
             false);
    switch (CarUpsellState()) {
        case Offer::TEST_DRIVE:
            LogEvent(event, {{"type", "test_drive_video_levelend"}, {"count", VideosLeftToTestDrive()}}, false);
            break;
        case Offer::VIDEO:
            LogEvent(event, {{"type", "car_video_levelend"}, {"count", VideosLeftToUnlock()}}, false);
            break;
        case Offer::NONE: LogEvent(event, {{"drive", "shown"}}, false); break;
        case Offer::RESET: break;
    }
    LogEvent(event, {{"action", action}});
}

void CarUpsell::LogDriveEvent(const std::string& key, const std::string& value) {
    LogEvent("display_end_screen_right_panel", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                                {"level", VeskGameConstants::LastPlayedLevelNo()},
                                                {"type", "car"},
                                                {"item_name", ToLower(CarToShow)},
                                                {"item_no", CarUpsellOrderCounter() + 1},
                                                {"item_category", ToLower(std::string(EnumName(car._CarCategory)))},
                                                {key, value},
                                                {"action", "tap"}});
}

void CarUpsell::OnDisable() {
    // OnDisable can run more than once, but the order may move on only once per panel. With no car
    // on offer there is nothing to move past.
    if (left || CarToShow.empty()) return;
    left = true;
    // Interest keeps both the counter and the state, so the same car comes back next time and
    // AdvanceState carries on from there.
    if (isInterestShownInCarUpsell()) return;
    SetCarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
    SetCarUpsellState(Offer::RESET);
}

// Pausing stores 1 and resuming stores 0, so a short trip to the background leaves no trace.
// During a test drive the flag is left alone.
void CarUpsell::OnApplicationPause(bool paused) {
    if (VeskGameConstants::isTestDriving()) return;
    SetExitOnInterim(paused);
}

bool CarUpsell::isExitOnInterim() { return Prefs::GetInt(ExitKey) == 1; }

void CarUpsell::SetExitOnInterim(bool exited) { Prefs::SetInt(ExitKey, exited ? 1 : 0); }

void CarUpsell::MakeCurrent() { VeskGameConstants::CurrentCar.Set(CarToShow); }

// Takes the next level when the end screen offers it, and replays the last one otherwise. Without
// an end screen nothing happens, so callers must have stored the car choice already.
void CarUpsell::LeaveForTheLevel() {
    GameOverPanel* screen = GameOverPanel::instance.Get();
    if (!screen) return;
    if (screen->NextLevelButton && screen->NextLevelButton->IsActive())
        screen->NextLevel();
    else
        screen->Replay();
}

void CarUpsell::SetupRightPanelSimulateNext() {
    // The old model has to go first, because ShowCar does nothing while Car is set.
    if (Car) Car->Destroy();
    Car = nullptr;
    SetCarUpsellState(Offer::RESET);
    issimulateNext = true;
    SetupRightPanel();
}

void CarUpsell::SetupRightPanelSimulatePrevious() {
    if (Car) Car->Destroy();
    Car = nullptr;
    SetCarUpsellState(Offer::RESET);
    issimulatePrevious = true;
    SetupRightPanel();
}

// Refreshes the panel after ownership has changed, without choosing another car or moving the
// counter. NONE is stored only when the whole order is owned.
void CarUpsell::SetupRightPanelUIForAllCarunlocked() {
    isAllCarUpsellUnlocked = EveryCarOfTheOrderOwned();
    if (isAllCarUpsellUnlocked) SetCarUpsellState(Offer::NONE);
    ShowOffer();
}

// Redraws the current offer and leaves the stored state untouched.
void CarUpsell::SetupTestDrivePanel() {
    isAllCarUpsellUnlocked = EveryCarOfTheOrderOwned();
    ShowOffer();
}

}  // namespace kerbside
