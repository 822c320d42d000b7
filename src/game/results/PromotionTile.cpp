/*
 * Shows one cached promotion on the end screen and reports what the player does with it. ShowPimo
 * loads the creative and opens the panel; LoadPimo prefers a clip, which a coroutine prepares and
 * starts, and falls back to a still picture. Two stored preferences carry state between visits:
 * whether the tile was shown and which entry is next. LoadPimo also keeps the campaign and address
 * that the tap and close handlers use, so it must run before them.
 */
#include "game/results/PromotionTile.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "game/gamestructure/GameManager.h"
#include "game/levels/ChapterReward.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

std::string Session() { return std::to_string(VeskGameConstants::SessionCounter()); }

}  // namespace

void PromotionTile::Describe(Type<PromotionTile>& type) {
    type.Field("PimoPanel", &PromotionTile::PimoPanel)
        .Field("pimoRawImage", &PromotionTile::pimoRawImage)
        .Field("videoPlayerPimo", &PromotionTile::videoPlayerPimo)
        .Method("Pimo", &PromotionTile::Pimo)
        .Method("PimoClose", &PromotionTile::PimoClose)
        .Method("PlayVideo", &PromotionTile::PlayVideo)
        .Method("RePlayVideo", &PromotionTile::RePlayVideo)
        .Method("ShowGarageDeepLink", &PromotionTile::ShowGarageDeepLink);
}

void PromotionTile::OnCreate() { instance = this; }

// ShowPimo leaves the key at 1, which blocks the tile until it is reset. The start level is
// included: with a start of 5, level 5 can show the tile and 4 cannot.
bool PromotionTile::shouldShowPimo() {
    if (Prefs::GetInt(ShownKey) == 1) return false;
    return VeskGameConstants::CurrentLevelNumber() >= VeskGameConstants::PimoStartLevel() &&
           VeskPimocaching::pimoLoaded;
}

void PromotionTile::ShowPimo() {
    LoadPimo();
    if (PimoPanel) PimoPanel->SetActive(true);
    Prefs::SetInt(ShownKey, 1);
    Prefs::Save();
}

void PromotionTile::LoadPimo() {
    if (!VeskPimocaching::pimoLoaded) return;
    int entry = Prefs::GetInt(NextEntryKey);
    // An index past the end starts over: with 3 promotions, a stored 3 exceeds 2 and becomes 0.
    if (entry > Prefs::GetInt("pimoCount") - 1) entry = 0;
    const std::string video = VeskPimocaching::VideoFile(entry), picture = VeskPimocaching::PictureFile(entry);
    if (DataFiles::Exists(video)) {
        Prefs::SetInt(ShownKey, 1);
        Prefs::Save();
        Start(ShowVideoPimoNow(video));
    } else if (DataFiles::Exists(picture)) {
        // A picture that cannot be read leaves the tile without media; the campaign still counts as shown.
        const Result<std::string> bytes = DataFiles::Read(picture);
        // A read failure is passed on as the decode result, so the one log line below covers both.
        Result<Asset<Texture>> texture = bytes ? Texture::Decode(*bytes) : Failure{bytes.Error()};
        if (texture && pimoRawImage)
            pimoRawImage->SetTexture(*texture);
        else if (!texture)
            Log::Info("Promotion picture {} cannot be shown: {}", picture, texture.Error());
    }
    pimoClickURL = Prefs::GetString(VeskPimocaching::ClickUrlKey(entry));
    pimoType = Prefs::GetString(VeskPimocaching::CampaignKey(entry));
    LogEvent("display_promotions", {{"campaign", pimoType},
                                    {"session", Session()},
                                    {"content_name", VeskGameConstants::ChapterPlayed()},
                                    {"level", VeskGameConstants::LastPlayedLevelNo()},
                                    {"campaign_type", "pimo_endscreen"},
                                    {"action", "shown"}});
    LogLeftPanel("shown");
    // Advanced after the entry has been used, so the next call takes the following one.
    Prefs::SetInt(NextEntryKey, entry + 1);
}

// Takes the file name by value because the coroutine outlives LoadPimo's local string. The image
// is hidden until the clip's output is assigned, and stays hidden if the clip cannot be prepared.
Task PromotionTile::ShowVideoPimoNow(std::string file) {
    if (!videoPlayerPimo) co_return;
    if (pimoRawImage) pimoRawImage->Owner().SetActive(false);
    videoPlayerPimo->SetFile(file);
    if (!videoPlayerPimo->Prepare()) {
        Log::Info("Promotion clip {} cannot be played: {}", file, videoPlayerPimo->Error());
        co_return;
    }
    // By the next frame LoadPimo has finished and set pimoType, which the looping test reads;
    // without the wait it could still hold an earlier value. A campaign containing GARAGE_LINK
    // plays once, others loop.
    co_await NextFrame();
    videoPlayerPimo->SetLooping(pimoType.find("GARAGE_LINK") == std::string::npos);
    if (pimoRawImage) {
        pimoRawImage->SetTexture(videoPlayerPimo->Output());
        pimoRawImage->Owner().SetActive(true);
    }
    videoPlayerPimo->Play();
}

void PromotionTile::LogLeftPanel(const std::string& action) const {
    LeftPanelAnalyticEvents(action, "pimo", pimoType, "");
}

void PromotionTile::LeftPanelAnalyticEvents(const std::string& action, const std::string& type,
                                            const std::string& campaign, const std::string& productId) {
    std::vector<EventParameter> parameters{{"content_name", VeskGameConstants::ChapterPlayed()},
                                           {"level", VeskGameConstants::LastPlayedLevelNo()},
                                           {"item_type", type}};
    if (!productId.empty()) parameters.push_back({"product_id", productId});
    if (!campaign.empty()) parameters.push_back({"campaign", campaign});
    // Added last, because LogEvent gives the send flag to the final parameter; that is the action
    // whichever optional ones are left out.
    parameters.push_back({"action", action});
    LogEvent("display_end_screen_left_panel", parameters);
}

// The tap is logged before the address opens, since that may take the player out of the game.
// Without a connection nothing is logged.
void PromotionTile::Pimo() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    LogEvent("tap_promotions", {{"campaign", pimoType},
                                {"session", Session()},
                                {"content_name", VeskGameConstants::ChapterPlayed()},
                                {"level", VeskGameConstants::LastPlayedLevelNo()},
                                {"campaign_type", "pimo"},
                                {"action", "tap"}});
    LogLeftPanel("tap");
    // Only web and store addresses are opened, and never through a shell.
    if (!Links::Open(pimoClickURL)) Log::Info("The promotion's address cannot be opened: {}", pimoClickURL);
}

void PromotionTile::PimoClose() {
    // The banner returns unless the chapter reward popup is showing; with no popup instance it is
    // left as it is.
    if (ShowChapterRewardPopup::Instance) VeskAdHelper::ToggleBanner(!ShowChapterRewardPopup::Instance->isPopUpShowing);
    VeskAdHelper::interstitialTimer = 0;
    LogEvent("tap_promotions", {{"campaign", pimoType},
                                {"session", Session()},
                                {"content_name", VeskGameConstants::ChapterPlayed()},
                                {"level", VeskGameConstants::LastPlayedLevelNo()},
                                {"action", "close"}});
    if (PimoPanel) PimoPanel->SetActive(false);
}

void PromotionTile::PlayVideo() {
    if (videoPlayerPimo) videoPlayerPimo->Play();
}

void PromotionTile::RePlayVideo() {
    if (!videoPlayerPimo) return;
    // Stopped first so that the clip starts from the beginning.
    videoPlayerPimo->Stop();
    videoPlayerPimo->Play();
}

void PromotionTile::ShowGarageDeepLink() {
    VeskGameConstants::garageSource = "levelend";
    // The selected car is kept before it is replaced; in the other order both would hold the
    // default car.
    VeskGameConstants::PreviousSelectedCar.Set(VeskGameConstants::CurrentCar());
    VeskGameConstants::CurrentCar.Set(VeskGameConstants::DefaultCar);
    comingFromGarageDeepLink = true;
    GameManager::LoadSceneWithTransitions("Garage");
}

}  // namespace kerbside
