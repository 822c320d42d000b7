/*
 * Handles the taps on the offered car and the rewarded videos that follow them. A watch button
 * sets a flag, adds a handler and shows a video; the handler lowers the car's stored count and
 * grants the test drive or the car when it reaches 0. Coins unlock the car directly, and ShowOffer
 * redraws the panel after these changes. The drive and garage buttons store the chosen car before
 * they leave the screen. Two shared flags mark which kind of video is pending, and the test-drive
 * flag also keeps one video from being counted twice.
 */
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/gamestructure/GameManager.h"
#include "game/results/CarUpsell.h"
#include "game/results/ResultEvents.h"
#include "game/rewards/NotEnoughCurrency.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

// What the player does with the end screen's car offer: videos towards a test drive or the car, the car for coins,
// the drive itself and the way to the garage.

namespace kerbside {
namespace {

// Only the presence of this key matters: GoToGarage stores 0 and later tests with Has.
constexpr std::string_view GarageFtueKey = "FTUE_Garage";

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

bool Owned(const std::string& name) { return VeskGameConstants::IsCarUnlocked(name); }

}  // namespace

// Adds one to the car's running video total, which is kept apart from the two countdowns and is
// used for the events. The copy in tempvideocount lets UnlockVideoWatched report the same number
// without counting again.
int CarUpsell::CountVideo() {
    const int count = Prefs::GetInt(Key("_NoAdsWatchedTemp")) + 1;
    VeskGameConstants::tempvideocount.Set(count);
    Prefs::SetInt(Key("_NoAdsWatchedTemp"), count);
    return count;
}

void CarUpsell::WatchAdForTestDrive() {
    // A second tap while a test-drive video is pending is dropped before it is logged or adds
    // another handler.
    if (VeskGameConstants::isWatchVideoForTestDrive_LevelEnd) return;
    LogPanelEvent("tap");
    VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = true;
    // The video may end after the panel is gone, so the handler holds a Ref and tests it before
    // the call.
    VeskAdHelper::OnRewardedVideoWatched.Add([self = Ref<CarUpsell>(this)] {
        if (self) self->TestDriveVideoWatched();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void CarUpsell::TestDriveVideoWatched() {
    // Cleared whatever happens here, or later videos would be counted as test drives.
    struct ClearFlag {
        ~ClearFlag() { VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = false; }
    } clear;
    const int left = VideosLeftToTestDrive();
    // Once the countdown is at 0 the test drive has been granted, and a further video must not
    // take it below zero.
    if (left <= 0) return;
    const int count = CountVideo();
    LogEvent("display_end_screen_right_panel",
             {{"content_name", VeskGameConstants::ChapterPlayed()}, {"level", VeskGameConstants::LastPlayedLevelNo()}},
             false);
    LogEvent("unlock_item_attempt", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                     {"level", VeskGameConstants::LastPlayedLevelNo()},
                                     {"item_category", VeskGameConstants::CurrentCarCategory()},
                                     {"item_name", CarToShow},
                                     {"item_type", "car"},
                                     {"type", "test_drive_video_levelend"},
                                     {"action", "video"},
                                     {"source", "levelend"},
                                     {"count", count}});
    // With two videos needed, the first stores 1 and the second stores 0, which grants the test
    // drive below.
    Prefs::SetInt(Key("_NoTestDriveAdsWatched"), left - 1);
    Prefs::Save();
    if (left - 1 == 0) {
        // Finishing the videos counts as interest, so OnDisable keeps this car on offer for the
        // next visit.
        SetInterestShown(true);
        Prefs::SetInt(std::string(VeskGameConstants::KEY_ISCARTESTDRIVEUNLOCKED) + CarToShow, 1);
        Prefs::Save();
        // The player's own car is remembered only when a test drive begins. If one is already
        // running, the current car is itself a test car and would overwrite the one to go back to.
        if (!VeskGameConstants::isTestDriving()) {
            VeskGameConstants::isTestDriving.Set(true);
            VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
        }
        // Has to follow the lines above, which still need the car that was selected before.
        MakeCurrent();
        LogEvent("unlock_item", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                 {"level", VeskGameConstants::LastPlayedLevelNo()},
                                 {"item_name", CarToShow},
                                 {"item_no", VeskGameConstants::Last_Current_Index()},
                                 {"item_category", ToLower(std::string(EnumName(car._CarCategory)))},
                                 {"item_type", "car"},
                                 {"count", car._TestDriveAdsValue},
                                 {"type", "test_drive_video_levelend"},
                                 {"source", "levelend"}});
    }
    // The same video counts towards the unlock of a car that unlocks by videos.
    if (car._UnlockByAds) UnlockVideoWatched();
    ShowOffer();
}

// An owned car needs no more videos, and a tap while an unlock video is pending is ignored.
void CarUpsell::WatchVideoToUnlockCar() {
    if (VeskGameConstants::isWatchVideoForCarUnlockLevelEnd || Owned(CarToShow)) return;
    VeskGameConstants::isWatchVideoForCarUnlockLevelEnd = true;
    VeskAdHelper::OnRewardedVideoWatched.Add([self = Ref<CarUpsell>(this)] {
        if (self) self->UnlockVideoWatched();
    });
    VeskAdHelper::ShowRewardedVideo();
}

// Runs after an unlock video, and also from TestDriveVideoWatched for a car that videos unlock.
// Each call takes one off the car's countdown, and the one that reaches 0 unlocks the car and
// makes it current.
void CarUpsell::UnlockVideoWatched() {
    // Cleared before any return, or the watch button would stay blocked after a video that changes
    // nothing.
    VeskGameConstants::isWatchVideoForCarUnlockLevelEnd = false;
    const int left = VideosLeftToUnlock();
    LogEvent("video_watched_cumulative",
             {{"watch_rewarded_video", "levelend"},
              {"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()}},
             false);
    if (left <= 0 || Owned(CarToShow)) return;
    // When called from TestDriveVideoWatched the test-drive flag is still set, because ClearFlag
    // acts only when that method returns. CountVideo has then already counted this video, so its
    // stored total is reused: a third video reports 3, not 4.
    const int count =
        VeskGameConstants::isWatchVideoForTestDrive_LevelEnd ? VeskGameConstants::tempvideocount() : CountVideo();
    VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = false;
    LogEvent("unlock_item_attempt", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                     {"level", VeskGameConstants::LastPlayedLevelNo()},
                                     {"item_name", CarToShow},
                                     {"item_category", VeskGameConstants::CurrentCarCategory()},
                                     {"item_type", "car"},
                                     {"type", "car_video_levelend"},
                                     {"action", "video"},
                                     {"source", "levelend"},
                                     {"count", count}});
    Prefs::SetInt(Key("_NoAdsWatched"), left - 1);
    Prefs::Save();
    // Shows the lower count after every video; when the last one unlocks the car, the second call
    // below switches to the owned panel.
    ShowOffer();
    if (left - 1 != 0) return;
    VeskGameConstants::UnlockCar(CarToShow);
    // The events below read the current car's name and category, so the unlocked car has to be
    // current first.
    MakeCurrent();
    ShowOffer();
    LogEvent("select_item",
             {{"item_name", VeskGameConstants::CurrentCar()},
              {"item_no", VeskGameConstants::Last_Current_Index() + 1},
              {"item_type", "car"},
              {"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"source", "levelend"},
              {"session", VeskGameConstants::SessionCounter()},
              {"item_category", VeskGameConstants::CurrentCarCategory()}},
             false);
    LogEvent("unlock_item", {{"item_category", VeskGameConstants::CurrentCarCategory()},
                             {"content_name", VeskGameConstants::ChapterPlayed()},
                             {"level", VeskGameConstants::LastPlayedLevelNo()},
                             {"item_name", CarToShow},
                             {"item_type", "car"},
                             {"type", "car_video_levelend"},
                             {"count", car._AdsValue},
                             {"source", "levelend"}});
}

void CarUpsell::CoinPurchaseButton() {
    // The tap alone counts as interest, even if the purchase fails for lack of coins, so the car
    // stays on offer next time.
    SetInterestShown(true);
    LogPanelEvent("tap_coins");
    // An owned car is never paid for again, however often the button is tapped.
    if (!car._UnlockByCoin || car._CoinValue == 0 || Owned(CarToShow)) return;
    // A balance equal to the price is enough: 500 coins buy a car for 500 and leave 0, while 499
    // open the popup and change nothing.
    if (ScoreManager::GetCoinBalance() < car._CoinValue) {
        if (ShowNotEnoughCurrencyPopUp::Instance) {
            ShowNotEnoughCurrencyPopUp::Instance->Item_Type = "car";
            ShowNotEnoughCurrencyPopUp::Instance->Show(StorePreference::COINS);
        } else {
            // Used when the shared popup does not exist in the scene.
            SetActive(notEnoughCoinsPopup, true);
        }
        return;
    }
    const int price = car._CoinValue;
    ScoreManager::UpdateCoinBalance(-price);
    // Both totals are raised before they are reported, since the user properties read them back.
    VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + price);
    VeskGameConstants::CoinsSpentOnCars.Set(VeskGameConstants::CoinsSpentOnCars() + price);
    VeskFirebaseHelper::UserProperty("total_coins_spent", std::to_string(VeskGameConstants::CoinsSpent()));
    VeskFirebaseHelper::UserProperty("coins_spent_cars", std::to_string(VeskGameConstants::CoinsSpentOnCars()));
    VeskGameConstants::UnlockCar(CarToShow);
    MakeCurrent();
    VeskGameConstants::IsCoinsBought(price);
    ShowOffer();
    LogEvent("unlock_item", {{"item_category", VeskGameConstants::CurrentCarCategory()},
                             {"content_name", VeskGameConstants::ChapterPlayed()},
                             {"level", VeskGameConstants::LastPlayedLevelNo()},
                             {"item_name", CarToShow},
                             {"item_type", "car"},
                             {"type", "coins"},
                             {"count", price},
                             {"source", "levelend"}});
}

// Does not check that the test drive was earned; it relies on ShowOffer showing this button only
// once the mark is stored.
void CarUpsell::TestDrive() {
    // As after the last video, the car to return to is kept only if no test drive is running yet.
    if (!VeskGameConstants::isTestDriving()) {
        VeskGameConstants::isTestDriving.Set(true);
        VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    }
    if (TestDriveButtonText) TestDriveButtonText->SetText(DrivingText.GetValue());
    LogDriveEvent("drive", "shown");
    MakeCurrent();
    VeskGameConstants::comingToGarageFromEnd = false;
    // Comes last, because the level has to start with the offered car already current.
    LeaveForTheLevel();
}

void CarUpsell::DriveNow() {
    MakeCurrent();
    // An owned car is driven as the player's own, so a test drive that was running ends here.
    VeskGameConstants::isTestDriving.Set(false);
    LogDriveEvent("button", "drive_now");
    LeaveForTheLevel();
}

void CarUpsell::GoToGarage() {
    // Makes the event a one-time matter: the first visit stores the key, and later ones find it
    // and skip the block.
    if (!Prefs::Has(GarageFtueKey)) {
        Prefs::SetInt(GarageFtueKey, 0);
        LogEvent("tap_ftue_catalogue", {{"tap", "tap"}}, false);
    }
    VeskGameConstants::comingToGarageFromEnd = true;
    // Must run before PreviousSelectedCar is overwritten below. If the player owns A, is
    // test-driving B and is offered C, then PreviousUnlockedCar becomes A, PreviousSelectedCar
    // becomes B and the current car becomes C.
    if (VeskGameConstants::isTestDriving() && Owned(VeskGameConstants::PreviousSelectedCar()))
        VeskGameConstants::PreviousUnlockedCar = VeskGameConstants::PreviousSelectedCar();
    // If the offered car is already current, the earlier selection is kept rather than replaced by
    // the same car.
    if (VeskGameConstants::CurrentCar() != CarToShow)
        VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    MakeCurrent();
    LogPanelEvent("tap");
    LogEvent("tap_screen_button", {{"source", "end_screen"}, {"button_name", "car_panel"}});
    GameManager::LoadSceneWithTransitions("Garage");
}

}  // namespace kerbside
