/*
 * Three older end screens fill their panels and texts in OnStart from static results the level
 * left behind, then answer their buttons. GameOverManager and GameOverHandler branch on
 * Level_win_lose, ask the shared retry rule on a loss outside free drive, and step through the
 * cached promotions with one stored index, currentpimocount. GameOverHandler also runs a coroutine
 * that moves score towards the wallet's balance while OnFrame draws it. LevelEnd works from
 * GameData instead and clears that data once it has read the result.
 */
#include "game/results/OlderEndScreens.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/gamestructure/GameHelper.h"
#include "game/levels/LevelDataManager.h"
#include "game/play/GamePlayManager.h"
#include "game/results/EndScreenSteps.h"
#include "game/results/GameOverPanel.h"
#include "game/results/ResultEvents.h"
#include "game/rewards/older/GaragePictures.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using endscreen::CheckForInterstitial;
using endscreen::InFreeDrive;

// An unset reference is skipped, so a scene may leave out a panel without a check at the call.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Picks the text for the stars won, counted from one. Clamping makes 0 stars use the first text
// and 4 the third; 2 stars read index 1. A list too short for the index gives an empty text
// instead of an out-of-range read.
std::string StarPick(const std::vector<LocalisableText>& texts) {
    const int stars = std::clamp(VeskGameConstants::currentStarCount, 1, 3);
    return static_cast<size_t>(stars - 1) < texts.size() ? texts[static_cast<size_t>(stars - 1)].GetValue() : "";
}

}  // namespace

void GameOverManager::Describe(Type<GameOverManager>& type) {
    type.Field("PimoPanel", &GameOverManager::PimoPanel)
        .Field("WinPanel", &GameOverManager::WinPanel)
        .Field("LosePanel", &GameOverManager::LosePanel)
        .Field("NextLevelButton", &GameOverManager::NextLevelButton)
        .Field("ReplayLevelWin", &GameOverManager::ReplayLevelWin)
        .Field("ReplayLevelLoseButton", &GameOverManager::ReplayLevelLoseButton)
        .Field("FeedbackPanel", &GameOverManager::FeedbackPanel)
        .Field("WinStarText", &GameOverManager::WinStarText)
        .Field("WinMessageText", &GameOverManager::WinMessageText)
        .Field("LoseText", &GameOverManager::LoseText)
        .Field("pimoButtonText", &GameOverManager::pimoButtonText)
        .Field("ContinueButtonText", &GameOverManager::ContinueButtonText)
        .Field("NextLevelButtonText", &GameOverManager::NextLevelButtonText)
        .Field("LoseMessage", &GameOverManager::LoseMessage)
        .Field("FreeDriveLoseMessage", &GameOverManager::FreeDriveLoseMessage)
        .Field("PedestrainLoseMessage", &GameOverManager::PedestrainLoseMessage)
        .Field("TrainsLoseMessage", &GameOverManager::TrainsLoseMessage)
        .Field("RunWayRampLoseMessage", &GameOverManager::RunWayRampLoseMessage)
        .Field("WinStarMessages", &GameOverManager::WinStarMessages)
        .Field("WinMessages", &GameOverManager::WinMessages)
        .Method("NextLevel", &GameOverManager::NextLevel)
        .Method("Replay", &GameOverManager::Replay)
        .Method("OpenLevelSelect", &GameOverManager::OpenLevelSelect)
        .Method("OpenHome", &GameOverManager::OpenHome)
        .Method("OpenMoreGames", &GameOverManager::OpenMoreGames)
        .Method("OpenFreeGifts", &GameOverManager::OpenFreeGifts)
        .Method("FeedbackButton", &GameOverManager::FeedbackButton)
        .Method("Pimo", &GameOverManager::Pimo)
        .Method("PimoClose", &GameOverManager::PimoClose);
}

void GameOverManager::OnCreate() { instance = this; }

// Promotion or interstitial comes first, then the buttons for the plain result, then the texts. On
// a loss the retry rule runs after the buttons are set and may change them again.
void GameOverManager::OnStart() {
    Time::SetScale(1);
    SetActive(PimoPanel, false);
    const int every = VeskGameConstants::PimoFrequency();
    // The frequency is tested first, since a modulo by zero is undefined. With a frequency of 3,
    // counters 6 and 9 ask for a promotion and 7 goes to the interstitial. LoadPimo stands last
    // because it moves the stored promotion index on, which belongs to a promotion's turn.
    if (every > 0 && VeskGameConstants::GamePlayCounter() % every == 0 && LoadPimo()) {
        SetActive(PimoPanel, true);
        VeskAdHelper::ToggleBanner(false);
    } else {
        CheckForInterstitial();
    }
    const bool won = VeskGameConstants::Level_win_lose;
    SetActive(WinPanel, won);
    SetActive(LosePanel, !won);
    // The last level of a world gets the continue caption, matching NextLevel, which goes to the
    // menu there.
    if (NextLevelButton)
        if (Ref<Text> caption = NextLevelButton->GetInChildren<Text>())
            caption->SetText(GameHelper::IsCurrentLevelLastInWorld() ? ContinueButtonText.GetValue()
                                                                     : NextLevelButtonText.GetValue());
    SetActive(NextLevelButton, won);
    SetActive(ReplayLevelWin, won);
    SetActive(ReplayLevelLoseButton, !won);
    if (won) {
        SetText(WinStarText, StarPick(WinStarMessages));
        SetText(WinMessageText, StarPick(WinMessages));
        return;
    }
    // A win has returned by now, so this event reports losses. The closing XP is the earlier total
    // plus this level's gain: 120 and 30 give 150. The cast to int drops the fraction from
    // level_time, so 92.7 seconds become 92.
    LogEvent("end_level",
             {{"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"closing_coin_balance", ScoreManager::GetCoinBalance()},
              {"end_reason", "lose"},
              {"coin_earned", VeskGameConstants::totallevelCoinsEarnedAfterAllBonus},
              {"closing_xp_balance", fmt::format("{}", VeskGameConstants::previousXP() +
                                                           static_cast<float>(VeskGameConstants::totalXPCount()))},
              {"closing_bp_balance", ScoreManager::GetBluePrintsBalance()},
              {"closing_key_balance", ScoreManager::GetKeysBalance()},
              {"xp_earned", fmt::format("{}", static_cast<float>(VeskGameConstants::totalXPCount()))},
              {"coin_deducted", VeskGameConstants::totallevelCoinsDeducted},
              {"stars", VeskGameConstants::currentStarCount},
              {"level_time", static_cast<int>((Time::LocalDate() - VeskGameConstants::levelStartTime).TotalSeconds())},
              {"revive_video_watched", VeskGameConstants::reviveVideoWatched},
              {"xp_coins_collected", VeskGameConstants::XPLevelBonus},
              {"blueprint_collect", VeskGameConstants::BluePrintsEarned}});
    if (!InFreeDrive()) ApplyRetryRule();
    // The general text goes in first and a known cause then replaces it, in free drive too. The
    // chain stops at the first set flag, so a pedestrian hit wins over a train.
    SetText(LoseText, InFreeDrive() ? FreeDriveLoseMessage.GetValue() : LoseMessage.GetValue());
    if (VeskGameConstants::gameOverByPedestrian)
        SetText(LoseText, PedestrainLoseMessage.GetValue());
    else if (VeskGameConstants::gameOverByTrains)
        SetText(LoseText, TrainsLoseMessage.GetValue());
    else if (VeskGameConstants::gameOverByBrakefailRunway)
        SetText(LoseText, RunWayRampLoseMessage.GetValue());
}

// Treats a loss as a passed level when CountLossForRetry returns true: the next and win-replay
// buttons appear and the level is completed. It must run after OnStart has set the loss buttons,
// which would otherwise overwrite these.
void GameOverManager::ApplyRetryRule() {
    if (!endscreen::CountLossForRetry()) return;
    SetActive(NextLevelButton, true);
    SetActive(ReplayLevelWin, true);
    SetActive(ReplayLevelLoseButton, false);
    GameHelper::ProcessCurrentLevelComplete();
    Prefs::Save();
}

// Prepares the next cached promotion and returns whether its picture file exists, which OnStart
// needs to know before it opens the panel. Without a loaded cache the index and address stay
// untouched.
bool GameOverManager::LoadPimo() {
    if (!VeskPimocaching::pimoLoaded) return false;
    int entry = Prefs::GetInt("currentpimocount");
    // The index is wrapped when read, so a list that has shrunk since is handled too. With
    // pimoCount 3, a stored 2 is used and 3 is stored; the next read finds 3 above 2 and starts at
    // 0.
    if (entry > Prefs::GetInt("pimoCount") - 1) entry = 0;
    SetText(pimoButtonText, "DOWNLOAD NOW");
    pimoClickURL = Prefs::GetString(VeskPimocaching::ClickUrlKey(entry));
    pimoType = Prefs::GetString(VeskPimocaching::CampaignKey(entry));
    Prefs::SetInt("currentpimocount", entry + 1);
    LogEvent("display_promotions", {{"campaign", pimoType},
                                    {"session", std::to_string(VeskGameConstants::SessionCounter())},
                                    {"content_name", VeskGameConstants::ChapterPlayed()},
                                    {"level", VeskGameConstants::LastPlayedLevelNo()},
                                    {"promotion_type", "pimo_endscreen"},
                                    {"action", "shown"}});
    return DataFiles::Exists(VeskPimocaching::PictureFile(entry));
}

// The button can be pressed after a loss as well, once ApplyRetryRule has shown it, hence the two
// sources. The source is set before the load, so it is in place when the next level starts.
void GameOverManager::NextLevel() {
    LevelDataManager* levels = LevelDataManager::instance.Get();
    if (!GameHelper::IsCurrentLevelLastInWorld()) {
        VeskGameConstants::levelFromSource = VeskGameConstants::Level_win_lose ? "end_screen_win" : "end_screen_lose";
        if (levels) levels->LoadNextLevel();
        return;
    }
    OpenHome();
}

void GameOverManager::Replay() { endscreen::Replay(); }

void GameOverManager::OpenLevelSelect() {
    // Set before the menu loads, so that the state is in place when the menu starts.
    VeskGameConstants::MainMenuState.Set(endscreen::LevelListState());
    OpenHome();
}

void GameOverManager::OpenHome() { endscreen::LoadMenu(); }

void GameOverManager::OpenMoreGames() {
    VeskGameConstants::MainMenuState.Set(MENUSTATE::MoreGames_Menu);
    OpenHome();
}

void GameOverManager::OpenFreeGifts() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    VeskGameConstants::rewardsystemClickedFrom = "endscreen";
    // Added on top, so this screen stays loaded beneath the rewards.
    Scenes::Load("Rewards", LoadMode::Additive);
}

void GameOverManager::FeedbackButton() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    LogEvent("display_feedback", {{"open", "tap"}}, false);
    SetActive(FeedbackPanel, true);
}

void GameOverManager::Pimo() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    if (!Links::Open(pimoClickURL)) Log::Info("The promotion's address cannot be opened: {}", pimoClickURL);
}

void GameOverManager::PimoClose() {
    VeskAdHelper::interstitialTimer = 0;
    SetActive(PimoPanel, false);
}

void GameOverHandler::Describe(Type<GameOverHandler>& type) {
    type.Field("coinBalance", &GameOverHandler::coinBalance)
        .Field("LevelStatusText", &GameOverHandler::LevelStatusText)
        .Field("coinsEarnedText", &GameOverHandler::coinsEarnedText)
        .Field("bonusEarnedText", &GameOverHandler::bonusEarnedText)
        .Field("rewardText", &GameOverHandler::rewardText)
        .Field("gracePlayMsg", &GameOverHandler::gracePlayMsg)
        .Field("nextButton", &GameOverHandler::nextButton)
        .Field("coinsMultiplierButton", &GameOverHandler::coinsMultiplierButton)
        .Field("damagedText", &GameOverHandler::damagedText)
        .Field("giftButton", &GameOverHandler::giftButton)
        .Field("FreeDrivePopUp", &GameOverHandler::FreeDrivePopUp)
        .Field("objectsToHideForFreeDrive", &GameOverHandler::objectsToHideForFreeDrive)
        .Field("freeDriveButtonsPanel", &GameOverHandler::freeDriveButtonsPanel)
        .Field("RateUSButton", &GameOverHandler::RateUSButton)
        .Field("star", &GameOverHandler::star)
        .Field("StarON", &GameOverHandler::StarON)
        .Field("StarOff", &GameOverHandler::StarOff)
        .Field("CarOnGarageBtn", &GameOverHandler::CarOnGarageBtn)
        .Method("OpenStore", &GameOverHandler::OpenStore)
        .Method("OpenLevelSelect", &GameOverHandler::OpenLevelSelect)
        .Method("Replay", &GameOverHandler::Replay)
        .Method("OpenSettings", &GameOverHandler::OpenSettings)
        .Method("Garage", &GameOverHandler::Garage)
        .Method("LaterFreeDrive", &GameOverHandler::LaterFreeDrive)
        .Field("RateUsPanel", &GameOverHandler::RateUsPanel)
        .Field("FeedbackPanel", &GameOverHandler::FeedbackPanel)
        .Method("DriveNowFreeDrive", &GameOverHandler::DriveNowFreeDrive)
        .Method("OpenChapterSelect", &GameOverHandler::OpenChapterSelect)
        .Method("OpenNextLevel", &GameOverHandler::OpenNextLevel)
        .Method("RateUs", &GameOverHandler::RateUs)
        .Method("RateUsNow", &GameOverHandler::RateUsNow)
        .Method("RateUsLater", &GameOverHandler::RateUsLater)
        .Method("FeedbackButton", &GameOverHandler::FeedbackButton)
        .Method("Pimo", &GameOverHandler::Pimo);
}

// Sets score before OnStart, where CountUp takes it as its starting value. Without a play manager
// it starts at the present balance, so the figure stands still. The gift button needs a connection
// and a stored day below 30: day 29 shows it, day 30 does not.
void GameOverHandler::OnCreate() {
    inst = this;
    SetText(coinBalance, std::to_string(ScoreManager::GetCoinBalance()));
    SetActive(giftButton, Prefs::GetInt("currentDay") < 30 && Network::IsReachable());
    score =
        GamePlayManager::gameManager ? GamePlayManager::gameManager->oldCoinsBalance : ScoreManager::GetCoinBalance();
}

void GameOverHandler::OnStart() {
    Time::SetScale(1);
    SetText(gracePlayMsg, VeskGameConstants::Grace_plays_message());
    Start(CountUp(ScoreManager::GetCoinBalance()));
    // This screen takes just the address, with no picture or panel, yet moves on the same stored
    // index as GameOverManager. With 2 promotions, a stored 2 wraps to 0.
    if (VeskPimocaching::pimoLoaded) {
        int entry = Prefs::GetInt("currentpimocount");
        if (entry > Prefs::GetInt("pimoCount") - 1) entry = 0;
        pimoClickURL = Prefs::GetString(VeskPimocaching::ClickUrlKey(entry));
        Prefs::SetInt("currentpimocount", entry + 1);
    }
    const bool won = VeskGameConstants::Level_win_lose;
    SetText(coinsEarnedText, won ? std::to_string(VeskGameConstants::totallevelCoinsEarnedAfterAllBonus) : "");
    SetText(bonusEarnedText, won ? fmt::format("Bonus - {}", VeskGameConstants::bonusCoinsEarned) : "");
    if (!won) SetText(rewardText, "");
    SetActive(objectsToHideForFreeDrive, !InFreeDrive());
    SetActive(freeDriveButtonsPanel, InFreeDrive());
    if (CarOnGarageBtn)
        if (Asset<Sprite> car = GaragePictures::AnyCar()) CarOnGarageBtn->SetSprite(std::move(car));
    // Without a level manager the next level counts as unlocked and the button stays usable.
    const bool nextLocked = LevelDataManager::instance && !LevelDataManager::instance->IsNextLevelUnlocked();
    if (nextButton)
        if (Ref<Button> button = nextButton->Get<Button>()) button->SetInteractable(!nextLocked);
    const int stars = VeskGameConstants::currentStarCount;
    if (won) {
        SetActive(damagedText, false);
        SetActive(coinsMultiplierButton, true);
        // Three or more stars get the first text and two the second; 1 and 0 share the last.
        SetText(LevelStatusText, stars >= 3 ? "WELL DONE!" : stars == 2 ? "YOU CAN DO BETTER!" : "WANT TO TRY AGAIN?");
    } else {
        // This screen's rule only opens its Next button; the lesson is not completed.
        if (!InFreeDrive() && endscreen::CountLossForRetry()) {
            // Undoes the lock applied above, so it has to come after it.
            if (nextButton)
                if (Ref<Button> button = nextButton->Get<Button>()) button->SetInteractable(true);
        }
        SetActive(coinsMultiplierButton, false);
        SetActive(damagedText, true);
        SetText(LevelStatusText, "LEVEL FAILED!");
    }
    // A star is lit when its index is below the number won: 2 stars light indices 0 and 1 and
    // leave 2 unlit. After a loss the pictures are hidden whatever the count. An unset entry is
    // skipped but still takes up its index.
    for (size_t at = 0; at < star.size(); ++at) {
        if (!star[at]) continue;
        star[at]->Owner().SetActive(won);
        star[at]->SetSprite(static_cast<int>(at) < stars ? StarON : StarOff);
    }
    SetActive(RateUSButton, false);
    CheckForInterstitial();
    // These replace the status text chosen above and so must stay after it. They are separate
    // tests: with both flags set, the train text remains.
    if (VeskGameConstants::gameOverByPedestrian) SetText(LevelStatusText, "OUCH!\n YOU HIT A PEDESTRIAN.");
    if (VeskGameConstants::gameOverByTrains) SetText(LevelStatusText, "OOPS!\n YOU MET WITH AN ACCIDENT.");
}

// While the count runs this draws score; afterwards it reads the wallet anew each frame, so coins
// gained or spent on this screen show at once.
void GameOverHandler::OnFrame() {
    SetText(coinBalance, std::to_string(coinsUpdated ? ScoreManager::GetCoinBalance() : score));
}

// Moves score in a straight line from its starting value to target, one step a frame. From 100 to
// 400, 1.5 s in gives 100 + 300 * 1.5 / 3 = 250. A lower target counts down in the same way.
Task GameOverHandler::CountUp(int target) {
    const int from = score;
    for (float elapsed = 0; elapsed < Duration; elapsed += Time::Delta()) {
        score = from + static_cast<int>(static_cast<float>(target - from) * elapsed / Duration);
        co_await NextFrame();
    }
    // The loop ends without a step at the full Duration, so the exact target is set here.
    // coinsUpdated then hands the display over to the live balance.
    score = target;
    coinsUpdated = true;
}

void GameOverHandler::OpenStore() { Scenes::Load("Store", LoadMode::Additive); }
void GameOverHandler::OpenLevelSelect() { VeskGameConstants::isIntroXPAnimPlayed = false; }

void GameOverHandler::Replay() {
    VeskGameConstants::isIntroXPAnimPlayed = false;
    if (LevelDataManager::instance) LevelDataManager::instance->RestartLevel();
}

void GameOverHandler::OpenSettings() { Scenes::Load("Settings", LoadMode::Additive); }

// A tap within the first second after the scene load opens nothing, though it still clears the
// intro flag: at 0.8 it is ignored, at 1.2 the garage loads.
void GameOverHandler::Garage() {
    VeskGameConstants::isIntroXPAnimPlayed = false;
    if (Time::Now() - Time::clock.sceneLoaded > 1) Scenes::Load("Garage");
}

void GameOverHandler::LaterFreeDrive() { SetActive(FreeDrivePopUp, false); }
void GameOverHandler::OpenChapterSelect() { VeskGameConstants::isIntroXPAnimPlayed = false; }
void GameOverHandler::OpenNextLevel() { VeskGameConstants::isIntroXPAnimPlayed = false; }

void GameOverHandler::RateUs() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    Links::Open(VeskGameConstants::RateUsLink());
}

void GameOverHandler::RateUsNow() {
    SetActive(RateUsPanel, false);
    if (Network::IsReachable()) {
        Links::Open(VeskGameConstants::RateUsLink());
        return;
    }
    VeskGameConstants::RateUsDone.Set(true);
    VeskGameConstants::ShowNoInternetPopup();
}

void GameOverHandler::RateUsLater() { SetActive(RateUsPanel, false); }

void GameOverHandler::FeedbackButton() {
    // Offline the tap does nothing and gives no message, unlike GameOverManager's button.
    if (Network::IsReachable()) SetActive(FeedbackPanel, true);
}

// The address is empty when no promotions were loaded as OnStart ran; the tap is then ignored
// silently.
void GameOverHandler::Pimo() {
    if (!Network::IsReachable() || pimoClickURL.empty()) return;
    if (!Links::Open(pimoClickURL)) Log::Info("The promotion's address cannot be opened: {}", pimoClickURL);
}

// The unlock is saved before the scene changes, so that it outlasts a quit during the load.
void GameOverHandler::DriveNowFreeDrive() {
    SetActive(FreeDrivePopUp, false);
    Prefs::SetInt("IsFreeDriveUnlocked", 1);
    Prefs::Save();
    Scenes::Load("LevelSelect_FreeMode");
}

void LevelEnd::Describe(Type<LevelEnd>& type) {
    type.Field("winScreen", &LevelEnd::winScreen)
        .Field("loseScreen", &LevelEnd::loseScreen)
        .Field("rateus", &LevelEnd::rateus)
        .Field("garage", &LevelEnd::garage)
        .Field("share", &LevelEnd::share)
        .Field("hideText", &LevelEnd::hideText)
        .Method("GotoChapterSelect", &LevelEnd::GotoChapterSelect)
        .Method("Home", &LevelEnd::Home)
        .Method("Next", &LevelEnd::Next)
        .Method("UpdateStars", &LevelEnd::UpdateStars);
}

// The result is read before ClearLevelData, after which levelWon can no longer be relied on.
void LevelEnd::OnStart() {
    SetActive(winScreen, GameData::levelWon);
    SetActive(loseScreen, !GameData::levelWon);
    SetActive(rateus, GameData::levelWon);
    GameData::ClearLevelData();
    SetActive(share, false);
    if (!GameConstants::constants) return;
    using Modes = GameConstants::Modes;
    const Modes mode = GameConstants::constants->currentMode;
    // These three modes switch off the texts in hideText. Without constants the mode is unknown
    // and the texts keep their state.
    if (mode == Modes::City_test || mode == Modes::Snow || mode == Modes::Rain)
        for (const Ref<Object>& text : hideText) SetActive(text, false);
}

// Keeps the share object hidden even if something activates it after OnStart. The back key leaves
// by the same way as the chapter button.
void LevelEnd::OnFrame() {
    if (share && share->IsActive()) share->SetActive(false);
    if (Input::BackPressed() && Owner().IsActive()) GotoChapterSelect();
}

// Records which screen the chapters are opened from, then loads them with the garage added. Free
// drive is tested last because it overrides the name taken from the mode, and it also puts
// currentMode back to Free.
void LevelEnd::GotoChapterSelect() {
    if (GameConstants::constants) {
        using Modes = GameConstants::Modes;
        const Modes mode = GameConstants::constants->currentMode;
        GameConstants::fromScreen = mode == Modes::Parking_garage ? "basement"
                                    : mode == Modes::Licence_test ? "parking"
                                                                  : "";
        if (InFreeDrive()) {
            GameConstants::fromScreen = "free";
            GameConstants::constants->currentMode = Modes::Free;
        }
    }
    Scenes::Load("ChapterSelect");
    Scenes::Load("Garage", LoadMode::Additive);
}

// Leaves through GotoChapterSelect and so loads the same scenes; homeFromLevelEnd and
// DirectToChapter are set before that call, to be in place when those scenes start.
void LevelEnd::Home() {
    GameConstants::ShowNewChapterBlip.Set(false);
    GameConstants::fromScreen = "Home";
    Prefs::SetInt("DirectToChapter", 100);
    GameConstants::homeFromLevelEnd = true;
    GotoChapterSelect();
}

}  // namespace kerbside
