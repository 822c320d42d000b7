// The garage's own colour buttons: a locked colour of the shown car is had for one rewarded video, which also counts
// as one of that car's unlock videos while it has some to go.
#include "engine/platform/Prefs.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/CarCustomisation.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"

namespace kerbside {
namespace {

// Keep this format in step with the paint key of CustomisationKeys::Unlocked, or colours unlocked
// here will not be found through that key.
std::string ColourKey(const std::string& car, int number) {
    return car + std::string(KeyPrefixes::KEY_ISCOLORUNLOCKED) + std::to_string(number);
}

}  // namespace

void BaseGarage::ColorButton_MultipleColor_func(int MatNo) {
    const _DynamicCarProperties* shown = ShownRecord();
    if (MatNo < 0 || !shown || !currentCarScript) return;
    // Colour 0 needs no unlock flag. The flag is read under the car script's name but saved under
    // the record's _CarName, so the two must be equal for an unlocked colour to be recognised.
    if (MatNo > 0 && Prefs::GetInt(ColourKey(currentCarScript->carName, MatNo)) != 1) {
        WatchVideoToUnlockColor(MatNo);
        return;
    }
    // Numbers count from 0 in the code and from 1 in the analytics, so colour 0 is logged as 1.
    LogEvent("select_color",
             {{"item_name", shown->_CarName}, {"item_no", shown->_CarNumbInGarage}, {"color", MatNo + 1}});
}

void BaseGarage::WatchVideoToUnlockColor(int no) {
    // Kept in a member because the video's outcome arrives later, and all three outcome handlers
    // read the number from here.
    videounlockcolorno = no;
    if (!ShownRecord()) return;
    // A colour already unlocked leaves before any handler is added or a video requested.
    if (const Ref<CarCustomisation> car = CarCustomisation::instance;
        car && car->isOptionUnlocked(no, CustomiseOptions::COLORS))
        return;
    VeskGameConstants::isWatchVideoForCarColorUnlock = true;
    // The outcome may come after this garage has gone, so each handler tests its Ref before
    // calling back.
    const Ref<BaseGarage> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->UnlockCarColor();
    });
    VeskAdHelper::OnRewardedVideo_NoAds.Add([self] {
        if (self) self->UnlockColorNoAds();
    });
    VeskAdHelper::OnRewardedVideo_NoInternet.Add([self] {
        if (self) self->UnlockColorNoInternet();
    });
    // Requested only after all three handlers are in place, so an immediate outcome still finds
    // them.
    VeskAdHelper::ShowRewardedVideo();
}

void BaseGarage::UnlockCarColor() {
    // Cleared before the check for a shown car, so the flag does not stay set when there is none.
    VeskGameConstants::isWatchVideoForCarColorUnlock = false;
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) return;
    // A copy, so the values used below do not depend on the catalogue entry staying as it is
    // through the calls that follow.
    const _DynamicCarProperties record = *shown;
    Prefs::SetInt(ColourKey(record._CarName, videounlockcolorno), 1);
    Prefs::Save();
    LogEvent("select_color", {{"item_name", record._CarName},
                              {"item_no", record._CarNumbInGarage},
                              {"unlock_color", videounlockcolorno + 1},
                              {"video", 1}});
    // The car's own counter, separate from the per-option counters, whose keys also carry the kind
    // and number.
    const std::string videosKey = record._CarName + "_NoAdsWatched";
    // Before the first video nothing is saved and the full _AdsValue counts as left. With
    // _AdsValue 3, the first video logs video_count 1 and stores 2; the third finds 1 left, logs
    // 3, unlocks the car and stores 0. After that only the colour is unlocked.
    const int left = Prefs::GetInt(videosKey, record._AdsValue);
    if (left > 0) {
        LogEvent("select_color", {{"item_name", record._CarName},
                                  {"item_no", Index() + 1},
                                  {"content_name", VeskGameConstants::ChapterPlayed()},
                                  {"level", VeskGameConstants::LastPlayedLevelNo()},
                                  {"video_count", record._AdsValue - left + 1},
                                  {"item_category", VeskGameConstants::CurrentCarCategory()}});
        if (left - 1 <= 0) {
            // Done before the zero is stored: at zero this block is skipped, so a stored zero
            // without the unlock could not be made up by another video here.
            VeskGameConstants::UnlockCar(record._CarName);
            LogEvent("unlock_item", {{"item_name", record._CarName},
                                     {"item_no", Index() + 1},
                                     {"content_name", VeskGameConstants::ChapterPlayed()},
                                     {"level", VeskGameConstants::LastPlayedLevelNo()},
                                     {"source", "catalogue"},
                                     {"session", VeskGameConstants::SessionCounter()},
                                     {"videos", record._AdsValue},
                                     {"item_category", VeskGameConstants::CurrentCarCategory()}});
        }
        Prefs::SetInt(videosKey, left - 1);
        Prefs::Save();
    }
    // Comes after both saves, so whatever it reads from the preferences is already up to date.
    ReInit();
}

// Only reports the failed attempt; the colour's flag and the car's video count stay unchanged.
void BaseGarage::UnlockColorNoAds() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) return;
    LogEvent("unlock_item_attempt", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                     {"level", VeskGameConstants::LastPlayedLevelNo()},
                                     {"item_name", shown->_CarName},
                                     {"item_no", shown->_CarNumbInGarage},
                                     {"action", "video"},
                                     {"color_no", videounlockcolorno + 1},
                                     {"type", "color_video"},
                                     {"popup", "no_ads"}});
}

// Also only a report, but sent as "select_color", where the no-ads case uses
// "unlock_item_attempt".
void BaseGarage::UnlockColorNoInternet() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) return;
    LogEvent("select_color", {{"content_name", VeskGameConstants::ChapterPlayed()},
                              {"level", VeskGameConstants::LastPlayedLevelNo()},
                              {"item_name", shown->_CarName},
                              {"item_no", shown->_CarNumbInGarage},
                              {"color_no", videounlockcolorno + 1},
                              {"type", "color_video"},
                              {"popup", "no_internet"}});
}

// Does its work once per player, guarded by a saved flag.
void BaseGarage::CarColorCheckUpdateScenario() {
    // Players from before cars had colours to unlock get the first three of the default car and of every car they own.
    constexpr float ColoursArrived = 1.4f;  // the version that brought colour unlocks
    if (VeskGameConstants::isNewUser() || VeskGameConstants::oldAppVersion() >= ColoursArrived ||
        Prefs::GetInt("CarColor_UpdatedTo1_2") != 0)
        return;
    // Handled apart from the loop, so the default car gets its colours whether or not CarUnlocks
    // lists it as unlocked.
    VeskGameConstants::UnlockCarColors(VeskGameConstants::DefaultCar);
    Prefs::Save();
    if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get())
        for (const _DynamicCarProperties& car : catalogue->DynamicCars)
            if (CarUnlocks::IsCarUnlocked(car._CarName)) VeskGameConstants::UnlockCarColors(car._CarName);
    // Written last, so a run broken off halfway is repeated in full next time.
    Prefs::SetInt("CarColor_UpdatedTo1_2", 1);
    Prefs::Save();
}

}  // namespace kerbside
