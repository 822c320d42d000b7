// The race end screen's ways on: its promotion, the menu, the garage, the free gift, more games and feedback.

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/levels/ChapterReward.h"
#include "game/races/RaceData.h"
#include "game/races/RaceScreens.h"
#include "game/races/RaceTiles.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/CarUnlocks.h"
#include "game/state/DateMaster.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

void Interstitial() {
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
}

}  // namespace

// After a race without an opponent this is the default car, so the garage and drive-now buttons
// still have a car to select.
std::string RaceEndPanel::CarToShow() { return OpponentCarName(VeskGameConstants::OpponentCarPrefab.Get()); }

/// Every so many plays a cached promotion takes the place of the banner and the interstitial.
void RaceEndPanel::ShowPromotionOrAds() {
    const int every = VeskGameConstants::PimoFrequency();
    // With 3, plays 3, 6 and 9 are promotion plays. Zero or less turns promotions off, and testing
    // it first keeps the remainder from dividing by zero.
    if (every > 0 && VeskGameConstants::GamePlayCounter() % every == 0) {
        // Fills in the text, picture and address before the panel is shown.
        LoadPimo();
        if (!VeskPimocaching::pimoLoaded) return;
        if (PimoPanel) PimoPanel->SetActive(true);
        VeskAdHelper::ToggleBanner(false);
        return;
    }
    VeskAdHelper::ToggleBanner(true);
    Interstitial();
}

/// An entry cached as a clip, or a picture that cannot be read, leaves the panel without its picture; the prize and
/// the end event do not wait on it.
void RaceEndPanel::LoadPimo() {
    if (!VeskPimocaching::pimoLoaded) return;
    int index = Prefs::GetInt("currentpimocount");
    // The stored number may be one past the last entry. With three entries the plays show 0, 1 and
    // 2, then the stored 3 wraps to 0; entries removed since are caught the same way.
    if (index > Prefs::GetInt("pimoCount") - 1) index = 0;
    if (pimoButtonText) pimoButtonText->SetText("DOWNLOAD NOW");
    const std::string picture = VeskPimocaching::PictureFile(index);
    if (DataFiles::Exists(picture)) {
        const Result<std::string> bytes = DataFiles::Read(picture);
        // A failed read is passed on as a failed texture, so one test and one log line cover both
        // an unreadable and an undecodable picture.
        Result<Asset<Texture>> texture = bytes ? Texture::Decode(*bytes) : Failure{bytes.Error()};
        if (texture && pimoRawImage) pimoRawImage->SetTexture(*texture);
        if (!texture) Log::Info("Promotion picture {} cannot be shown: {}", picture, texture.Error());
    } else {
        Log::Info("Promotion entry {} has no picture", index);
    }
    // Address and campaign must come from the same entry as the picture; Pimo opens the first and
    // LogPromotion reports the second.
    pimoClickURL = Prefs::GetString(VeskPimocaching::ClickUrlKey(index));
    pimoType = Prefs::GetString(VeskPimocaching::CampaignKey(index));
    // Moves on even when the picture could not be shown, so a bad entry does not hold up the
    // rotation. Saving at once keeps the place if the game is closed here.
    Prefs::SetInt("currentpimocount", index + 1);
    Prefs::Save();
    // Comes after pimoType is set, or the event would name the previous campaign.
    LogPromotion("shown", false);
}

void RaceEndPanel::LogPromotion(std::string_view action, bool closing) const {
    const std::string event = "tap_promotions";
    // One event built up from several calls with the same name. The action goes last, with the
    // closing argument true, so further parameters belong before it.
    VeskFirebaseHelper::LogFireBaseEvent(event, "campaign", pimoType, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "session", std::to_string(VeskGameConstants::SessionCounter()), false);
    // The closing event carries the days since install, "0" without a DateMaster, where the other
    // actions carry the promotion type.
    if (closing)
        VeskFirebaseHelper::LogFireBaseEvent(
            event, "days_since_install",
            DateMaster::instance ? fmt::format("{}", DateMaster::instance->returnDays()) : std::string("0"), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    if (!closing) VeskFirebaseHelper::LogFireBaseEvent(event, "promotion_type", "pimo", false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "action", std::string(action), true);
}

void RaceEndPanel::Pimo() {
    // Offline the tap ends in the popup and is not logged as a play.
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    LogPromotion("play_now", false);
    // Only web and store addresses are opened, and never through a shell.
    if (!Links::Open(pimoClickURL)) Log::Info("The promotion's address cannot be opened: {}", pimoClickURL);
}

void RaceEndPanel::PimoClose() {
    // Brings back the banner hidden for the promotion, unless the chapter reward popup is on
    // screen. Without that popup's object the banner is left as it is.
    if (ShowChapterRewardPopup::Instance) VeskAdHelper::ToggleBanner(!ShowChapterRewardPopup::Instance->isPopUpShowing);
    VeskAdHelper::interstitialTimer = 0;
    LogPromotion("close", true);
}

/// The back key closes the promotion as its close button does.
void RaceEndPanel::OnFrame() {
    if (!PimoPanel || !PimoPanel->IsActive() || !Input::BackPressed()) return;
    // PimoClose does not hide the panel, so it is done here. With the panel inactive, the next
    // back press passes the test above without logging a second close.
    PimoPanel->SetActive(false);
    PimoClose();
}

void RaceEndPanel::NextRace() {
    // The selection is made before the menu scene is asked for, as are the settings made by the
    // methods that end in NextRace.
    RaceMenu::SelectAcademy();
    Scenes::Load("Menu");
    Interstitial();
}

void RaceEndPanel::OpenMoreGames() {
    // Has to be set before NextRace loads the menu that this state is meant for.
    VeskGameConstants::MainMenuState.Set(MENUSTATE::MoreGames_Menu);
    NextRace();
}

void RaceEndPanel::VehicleDriveNow() {
    VeskGameConstants::CurrentCar.Set(CarToShow());
    NextRace();
}

void RaceEndPanel::LogUpsell(std::string_view action) const {
    const std::string event = "race_end_screen_upsell_popup_right";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "car_shown", car._CarName, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "item_no", car._CarNumbInGarage, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "action", std::string(action), true);
}

/// To the garage with the opponent's car on show, the player's own kept to come back to.
void RaceEndPanel::GoToGarage() {
    VeskGameConstants::comingToGarageFromEnd = true;
    // Must come before PreviousSelectedCar is overwritten below. If the player test drives B after
    // selecting the unlocked A, then A goes to PreviousUnlockedCar, B to PreviousSelectedCar, and
    // the opponent's car becomes the current one.
    if (VeskGameConstants::isTestDriving() && CarUnlocks::IsCarUnlocked(VeskGameConstants::PreviousSelectedCar()))
        VeskGameConstants::PreviousUnlockedCar = VeskGameConstants::PreviousSelectedCar();
    // Saved before CurrentCar changes, or the player's car would be lost to the opponent's.
    VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    VeskGameConstants::CurrentCar.Set(CarToShow());
    LogUpsell("tap");
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "race_end", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "car_panel", true);
    RaceMenu::SelectAcademy();
    GameManager::LoadSceneWithTransitions("Garage");
}

void RaceEndPanel::OpenFreeGifts() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    // Records where the rewards were opened from, before their scene is loaded.
    VeskGameConstants::rewardsystemClickedFrom = "race_end";
    // Additive, so the race end screen stays loaded underneath and is there when the rewards
    // close.
    Scenes::Load("Rewards", LoadMode::Additive);
}

void RaceEndPanel::FeedbackButton() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    VeskFirebaseHelper::LogFireBaseEvent("display_feedback", "open", "tap", false);
    // The panel opens only with a connection; offline neither the event nor the panel follows.
    if (FeedbackPanel) FeedbackPanel->SetActive(true);
}

}  // namespace kerbside
