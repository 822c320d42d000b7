/*
 * Shows how a race against an opponent ended, in two stages. RaceResultPanel puts up both cars,
 * then fills the two score bars or, after an accident, shows a message instead; its NextToRaceEnd
 * loads the RaceEnd scene. RaceEndPanel pays the prize of a won race and can raise it for a
 * watched video, or after a loss counts down the videos that unlock a car. The outcome reaches
 * both through static state in VeskGameConstants and ScoreManager, which has to be settled before
 * they start. The small components at the end copy parts of that state into texts or object
 * visibility when they are enabled.
 */
#include "game/races/RaceScreens.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/CarDisplays.h"
#include "game/levels/LevelDataManager.h"
#include "game/races/OpponentLooks.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/races/RaceTiles.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/ShellWidgets.h"
#include "game/state/CarUnlocks.h"
#include "game/state/DateMaster.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Points that fill a score bar completely when the mode's tuning has no usable entry for the
// level.
constexpr int DefaultScoreTarget = 10;
constexpr float AccidentRevealSpeed = 2;  // after an accident there are no bars to watch fill

// OnStart and SetPlayerScoreFill both ask this, so the flags must not change in between: the first
// hides the score panels and picks the message, the second decides between revealing that message
// and filling the bar.
bool LostByAccident() {
    return VeskGameConstants::gameOverByPedestrian || VeskGameConstants::gameOverByTrains ||
           VeskGameConstants::gameOverByDamage;
}

// Without a DateMaster the event still carries a value, the text "0", so a 0 in the figures can
// also mean that the days were not known.
std::string DaysSinceInstall() {
    return DateMaster::instance ? fmt::format("{}", DateMaster::instance->returnDays()) : "0";
}

// English picks its noun in code: 0 and 1 give "0 VIDEO" and "1 VIDEO", 3 gives "3 VIDEOS". Other
// languages take the whole phrase from the localisation table, and where it has no such entry the
// bare number is shown.
std::string VideosLeftText(int left) {
    if (GlobalLocalisation::Language() == "English") return fmt::format("{} {}", left, left < 2 ? "VIDEO" : "VIDEOS");
    const FormatArg count[] = {left};
    return GlobalLocalisation::FormatText("Races.VideosLeft", count).value_or(std::to_string(left));
}

}  // namespace

// The strings are the names under which level data sets the fields and reaches the methods, as
// `via` is in RaceRoute's example. Renaming one here means renaming it in the data too.
void RaceResultPanel::Describe(Type<RaceResultPanel>& type) {
    type.Field("PlayerName", &RaceResultPanel::PlayerName)
        .Field("PlayerFlag", &RaceResultPanel::PlayerFlag)
        .Field("PlayerScoreFill", &RaceResultPanel::PlayerScoreFill)
        .Field("PlayerScorePercent", &RaceResultPanel::PlayerScorePercent)
        .Field("PlayerCarSpawnPoint", &RaceResultPanel::PlayerCarSpawnPoint)
        .Field("PlayerScorePanel", &RaceResultPanel::PlayerScorePanel)
        .Field("AIName", &RaceResultPanel::AIName)
        .Field("AIFlag", &RaceResultPanel::AIFlag)
        .Field("AIScoreFill", &RaceResultPanel::AIScoreFill)
        .Field("AIScorePercent", &RaceResultPanel::AIScorePercent)
        .Field("AICarSpawnPoint", &RaceResultPanel::AICarSpawnPoint)
        .Field("AIScorePanel", &RaceResultPanel::AIScorePanel)
        .Field("LoseTextMessage", &RaceResultPanel::LoseTextMessage)
        .Field("PedestrianLoseMessage", &RaceResultPanel::PedestrianLoseMessage)
        .Field("AccidentLoseMessage", &RaceResultPanel::AccidentLoseMessage)
        .Field("DamageCarMessage", &RaceResultPanel::DamageCarMessage)
        .Method("SetPlayerScoreFill", &RaceResultPanel::SetPlayerScoreFill)
        .Method("SetAiScoreFill", &RaceResultPanel::SetAiScoreFill)
        .Method("NextToRaceEnd", &RaceResultPanel::NextToRaceEnd);
}

namespace {

/// The level's entry of a tuning array stored under the game mode's name, or `fallback` where there is none or it is
/// not above 0.
template <class T>
T LevelTuning(const std::vector<T>& values, T fallback) {
    // Levels count from 1 and the array from 0, so level 3 reads entry 2.
    const int n = VeskGameConstants::CurrentLevelNumber();
    // The order of the tests matters: the range is checked before the entry is read, and n < 1
    // comes first so that n - 1 cannot wrap round to a huge index. With entries {10, 0, 15}, level
    // 2 gets the fallback for its 0, level 3 gets 15, and level 4 gets the fallback because the
    // array is too short.
    if (n < 1 || static_cast<int>(values.size()) < n || values[static_cast<size_t>(n - 1)] <= 0) return fallback;
    return values[static_cast<size_t>(n - 1)];
}

// The enum's name is part of the stored key, so renaming a game mode's enumerator cuts it off from
// its saved tuning and leaves its levels on the fallbacks.
std::string ModeKey(std::string_view suffix) {
    return std::string(EnumName(VeskGameConstants::gameMode())) + std::string(suffix);
}

}  // namespace

int RaceResultPanel::ScoreTarget() const {
    // LevelTuning turns 0 and negative entries into the default, so the target is at least 1 and
    // Fill can divide by it.
    const int target = LevelTuning(PrefArrayCodec::GetIntArray(ModeKey("_score_target")), DefaultScoreTarget);
    Log::Info("MULTIPLAYER---> ScoreTarget {}", target);
    return target;
}

float RaceResultPanel::CurrentPlayerMultiplier() const {
    // A level without its own entry gets 1, which leaves whatever it multiplies unchanged. The AI
    // multiplier below follows the same rule under its own key.
    const float multiplier = LevelTuning(PrefArrayCodec::GetFloatArray(ModeKey("_player_multiplier")), 1.f);
    Log::Info("MULTIPLAYER---> Player Multiplier {}", multiplier);
    return multiplier;
}

float RaceResultPanel::CurrentAIMultiplier() const {
    const float multiplier = LevelTuning(PrefArrayCodec::GetFloatArray(ModeKey("_ai_multiplier")), 1.f);
    Log::Info("MULTIPLAYER---> AI Multiplier {}", multiplier);
    return multiplier;
}

void RaceResultPanel::CountTestDrive() {
    // UseUpTestDrive both does the counting and reports whether there is more to do; on false the
    // result screen carries on as usual. On true the chance of an interstitial comes before the
    // restart, since restarting leaves this screen.
    if (!CarDynamicData::UseUpTestDrive()) return;
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
    if (LevelDataManager::instance) LevelDataManager::instance->RestartLevel();
}

void RaceResultPanel::OnCreate() {
    // Fetched here because OnStart may speed the reveal up. It may be null, and then the speed is
    // left alone.
    ResultShowAnim = Owner().Get<Animator>();
    SetPlayerStats();
    SetAIStats();
}

void RaceResultPanel::SetPlayerStats() {
    const std::string car = VeskGameConstants::CurrentCar();
    // The colour is saved per car, under the car's name followed by "Color Number". Painting runs
    // as a task of this panel and is skipped when no car could be put up.
    if (PlayerCarSpawnPoint)
        if (const Ref<Object> shown = PlayerCarSpawnPoint->InstantiateVehiclePrefab(car))
            Start(PaintShownCar(shown, Prefs::GetInt(car + "Color Number")));
    if (PlayerFlag) PlayerFlag->SetTexture(LocaleFlags::CurrentFlag());
}

void RaceResultPanel::SetAIStats() {
    // The opponent's colour comes from the static number chosen for the race, not from Prefs as
    // the player's does, so the car shown here matches the one that was raced.
    const std::string car = OpponentCarName(VeskGameConstants::OpponentCarPrefab.Get());
    if (AICarSpawnPoint)
        if (const Ref<Object> shown = AICarSpawnPoint->InstantiateVehiclePrefab(car))
            Start(PaintShownCar(shown, MultiplayerAiColorSwitch::OpponentCarColorNo));
    const auto& player = VeskGameConstants::_currentAIPlayer;
    // With no current opponent the name is blanked and the flag gets an empty texture, so nothing
    // set in the level data stays on show as if it were the opponent's.
    if (AIName) AIName->SetText(player ? ToUpper(player->Name()) : "");
    if (AIFlag) AIFlag->SetTexture(player ? player->Flag : Asset<Texture>());
}

void RaceResultPanel::OnStart() {
    VeskAdHelper::ToggleBanner(true);
    // The message is hidden here even after an accident; SetPlayerScoreFill reveals it at the
    // moment when the bar would otherwise start to fill.
    if (LoseTextMessage) LoseTextMessage->Owner().SetActive(false);
    const bool accident = LostByAccident();
    if (PlayerScorePanel) PlayerScorePanel->SetActive(!accident);
    if (AIScorePanel) AIScorePanel->SetActive(!accident);
    if (accident) {
        if (ResultShowAnim) ResultShowAnim->SetSpeed(AccidentRevealSpeed);
        // The first flag that is set wins, so a race with both the pedestrian and the damage flag
        // reports "lose_pedestrian". std::pair deduces a plain character pointer from each
        // literal, which gives the three branches one type despite the different lengths. The
        // second half points at a member of this panel, not at a copy.
        const auto& [reason, message] =
            VeskGameConstants::gameOverByPedestrian ? std::pair{"lose_pedestrian", &PedestrianLoseMessage}
            : VeskGameConstants::gameOverByTrains   ? std::pair{"lose_accident", &AccidentLoseMessage}
                                                    : std::pair{"lose_damage", &DamageCarMessage};
        LoseReason = reason;
        if (LoseTextMessage) LoseTextMessage->SetText(message->GetValue());
    } else {
        // Without an accident the shared win flag alone decides the reason; the scores shown on
        // the bars play no part in it.
        LoseReason = VeskGameConstants::Level_win_lose ? "win" : "lose";
    }
    // Comes last because it may restart the level. LoseReason is settled by then, and OnDisable
    // sends it.
    CountTestDrive();
}

int RaceResultPanel::Fill(int points, const Ref<Image>& bar, const Ref<Text>& percent) {
    // Rounds to whole percents before the bar sees the value, so bar and number agree: 1 point of
    // 3 gives 33.3, then 33, hence a fraction of 0.33 and a score of 33. Nothing caps the result
    // here, so 15 points of 10 give 1.5 and 150. The cast to double keeps the division from being
    // done in integers.
    const double fraction = std::nearbyint(static_cast<double>(points) / ScoreTarget() * 100) / 100;
    const int score = static_cast<int>(std::ceil(static_cast<float>(fraction) * 100.f));
    if (bar)
        if (const Ref<ImageFillAnimate> fill = bar->Owner().Get<ImageFillAnimate>()) {
            // A text already assigned to the bar is kept; the panel's percent text only fills the
            // gap. Text, target and duration are all set before StartCoolDown, so that the
            // animation starts with its final settings.
            if (!fill->displayText) fill->displayText = percent;
            fill->TargetValue = static_cast<float>(fraction);
            fill->SetCooldownTimeout(1);
            fill->StartCoolDown();
        }
    // The score is returned even when there is no bar or no animation on it, because OnDisable
    // reports it.
    return score;
}

void RaceResultPanel::SetPlayerScoreFill() {
    // After an accident the early return leaves playerScore at the value it had, and that is what
    // OnDisable then logs.
    if (LostByAccident()) {
        if (LoseTextMessage) LoseTextMessage->Owner().SetActive(true);
        return;
    }
    playerScore = Fill(ScoreManager::GetPlayerPointsBalance(), PlayerScoreFill, PlayerScorePercent);
    Log::Info("MULTIPLAYER -->Player_ScorePercent {}", playerScore);
}

void RaceResultPanel::SetAiScoreFill() {
    aiScore = Fill(ScoreManager::GetAIPointsBalance(), AIScoreFill, AIScorePercent);
    Log::Info("MULTIPLAYER -->AI_ScorePercent {}", aiScore);
}

void RaceResultPanel::NextToRaceEnd() { Scenes::Load("RaceEnd"); }

void RaceResultPanel::OnDisable() {
    // Sent when the panel goes away, since the scores are known only after the two fill methods
    // have run. As in the other event groups below, each call but the last passes false and the
    // last passes true; a new parameter belongs before that last call.
    const std::string event = "race_result_screen";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "result", LoseReason, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "player_score", playerScore, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "ai_score", aiScore, true);
}

void RaceEndPanel::Describe(Type<RaceEndPanel>& type) {
    type.Field("OpponentCarSpawner", &RaceEndPanel::OpponentCarSpawner)
        .Field("LockedCarPanel", &RaceEndPanel::LockedCarPanel)
        .Field("UnlockedCarPanel", &RaceEndPanel::UnlockedCarPanel)
        .Field("DoubleCoinCollected", &RaceEndPanel::DoubleCoinCollected)
        .Field("DoubleCoinCollectButton", &RaceEndPanel::DoubleCoinCollectButton)
        .Field("DoubleCoinCollectedText", &RaceEndPanel::DoubleCoinCollectedText)
        .Field("CoinCollectedText", &RaceEndPanel::CoinCollectedText)
        .Field("CoinsEarnedText", &RaceEndPanel::CoinsEarnedText)
        .Field("NoOfVideos", &RaceEndPanel::NoOfVideos)
        .Field("VideoFillImage", &RaceEndPanel::VideoFillImage)
        .Field("PimoPanel", &RaceEndPanel::PimoPanel)
        .Field("pimoRawImage", &RaceEndPanel::pimoRawImage)
        .Field("pimoButtonText", &RaceEndPanel::pimoButtonText)
        .Field("FeedbackPanel", &RaceEndPanel::FeedbackPanel)
        .Method("NextRace", &RaceEndPanel::NextRace)
        .Method("OpenHome", &RaceEndPanel::OpenHome)
        .Method("OpenLevelSelect", &RaceEndPanel::OpenLevelSelect)
        .Method("OpenMoreGames", &RaceEndPanel::OpenMoreGames)
        .Method("VehicleDriveNow", &RaceEndPanel::VehicleDriveNow)
        .Method("GoToGarage", &RaceEndPanel::GoToGarage)
        .Method("OpenFreeGifts", &RaceEndPanel::OpenFreeGifts)
        .Method("FeedbackButton", &RaceEndPanel::FeedbackButton)
        .Method("Pimo", &RaceEndPanel::Pimo)
        .Method("PimoClose", &RaceEndPanel::PimoClose)
        .Method("WatchAdtoGetMoreCoins", &RaceEndPanel::WatchAdtoGetMoreCoins)
        .Method("WatchAdToUnlockCar", &RaceEndPanel::WatchAdToUnlockCar);
}

// Records and shows the amount but pays nothing: callers add to the balance themselves through
// ScoreManager. CoinsEarnedUpdated comes last so that it finds the member, the shared total and
// the label already changed.
void RaceEndPanel::SetCoinsEarnedAmount(int coins) {
    coinsEarnedAmount = coins;
    VeskGameConstants::totallevelCoinsEarnedAfterAllBonus = coins;
    if (CoinsEarnedText) CoinsEarnedText->SetText(std::to_string(coins));
    CoinsEarnedUpdated();
}

void RaceEndPanel::OnStart() {
    VeskGameConstants::isDrivingLevelSpecific = false;
    VeskGameConstants::rewardSystemCoinsEarned = 0;
    luckyCoinsEarned = 0;
    Time::SetScale(1);
    if (PimoPanel) PimoPanel->SetActive(false);
    ShowPromotionOrAds();
    // Clock time from the level's start to this screen, so the time spent on the result screen
    // counts as well. The cast drops the fraction: 95.8 seconds are logged as 95.
    const int levelTime = static_cast<int>((Time::LocalDate() - VeskGameConstants::levelStartTime).TotalSeconds());
    const bool won = VeskGameConstants::Level_win_lose;
    if (DoubleCoinCollected) DoubleCoinCollected->SetActive(false);
    if (won) {
        const auto& mode = VeskGameConstants::_currentRaceModeData;
        // The prize is the race's, paid on the first visit of this screen only.
        SetCoinsEarnedAmount(mode && prizeOwed ? mode->PrizeValue() : 0);
        // Cleared only after the line above has read it. On a later visit the amount is 0, and the
        // balance update below then adds nothing.
        prizeOwed = false;
        ScoreManager::UpdateCoinBalance(CoinsEarnedAmount());
        // Worked out from the prize before any bonus, and kept for GiveMoreCoins to pay out. An
        // amount of 0 hides the button, as there would be nothing to collect.
        MultipliedCoinAmout = VeskGameConstants::GetMultipliedCoinsAmount(CoinsEarnedAmount());
        if (DoubleCoinCollectButton) DoubleCoinCollectButton->SetActive(MultipliedCoinAmout > 0);
    } else {
        SetCoinsEarnedAmount(0);
        const std::string opponent = CarToShow();
        if (OpponentCarSpawner)
            if (const Ref<Object> shown = OpponentCarSpawner->InstantiateVehiclePrefab(opponent))
                Start(PaintShownCar(shown, MultiplayerAiColorSwitch::OpponentCarColorNo));
        // The record is looked up before ShowLosePanel, which takes the car's name and video price
        // from it, as UnlockCarbyAds does later.
        car = CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetCarProperties(opponent)
                                             : _DynamicCarProperties{};
        // A car without a catalogue record still needs its name for the unlock check and the
        // panels. Its video price stays that of an empty record.
        if (car._CarName.empty()) car._CarName = opponent;
        ShowLosePanel();
    }
    const std::string event = "multiplayer_race_end";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    // Read after the prize has been paid above, so the closing balance of a won race includes it.
    VeskFirebaseHelper::LogFireBaseEvent(event, "closing_coin_balance", ScoreManager::GetCoinBalance(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", won ? "win" : "lose", false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "coin_earned", CoinsEarnedAmount(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level_time", levelTime, true);
}

/// The unlock fill is 0 for a car without a video price, whose record may be empty.
void RaceEndPanel::ShowLosePanel() {
    // Runs at the start of a lost race's screen and again after each counted video, so everything
    // here is worked out afresh from the saved state. Exactly one of the two panels is shown.
    const bool unlocked = CarUnlocks::IsCarUnlocked(car._CarName);
    if (LockedCarPanel) LockedCarPanel->SetActive(!unlocked);
    if (UnlockedCarPanel) UnlockedCarPanel->SetActive(unlocked);
    LogUpsell("shown");
    // Until the first video is counted nothing is saved for the car, and the full price stands in.
    // With a price of 5 and 3 left, the text says 3 and the bar is filled to (5 - 3) / 5 = 0.4.
    const int left = Prefs::GetInt(AdsKey(), car._AdsValue);
    if (NoOfVideos) NoOfVideos->SetText(VideosLeftText(left));
    if (VideoFillImage)
        VideoFillImage->SetFillAmount(
            car._AdsValue > 0 ? static_cast<float>(car._AdsValue - left) / static_cast<float>(car._AdsValue) : 0.f);
}

void RaceEndPanel::WatchAdtoGetMoreCoins() {
    Log::Info("watch video to get more coins");
    VeskGameConstants::isWatchVideoForRewardMultipleCoin = true;
    // The listener holds a Ref and tests it, since the panel may be gone by the time the video
    // ends. It is added before the video is shown, so that a reward reported during that call
    // still finds it.
    const Ref<RaceEndPanel> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->GiveMoreCoins();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void RaceEndPanel::GiveMoreCoins() {
    VeskGameConstants::isWatchVideoForRewardMultipleCoin = false;
    luckyCoinsEarned = MultipliedCoinAmout;
    // The prize itself was paid in OnStart, so the shown total grows by the bonus and the balance
    // receives the bonus alone. With a prize of 100 and a bonus of 200 the label shows 300 while
    // the balance goes up by 200 here.
    SetCoinsEarnedAmount(CoinsEarnedAmount() + MultipliedCoinAmout);
    ScoreManager::UpdateCoinBalance(MultipliedCoinAmout);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + MultipliedCoinAmout);
    const std::string event = "watch_rewarded_video";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "coins", MultipliedCoinAmout, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "multiplier", VeskGameConstants::CurrentCoinMultipler, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "source", "race_end", true);
    // Swaps the offer for the confirmation, so the same bonus cannot be collected from the button
    // again on this visit.
    if (DoubleCoinCollectButton) DoubleCoinCollectButton->SetActive(false);
    if (DoubleCoinCollected) DoubleCoinCollected->SetActive(true);
    const FormatArg multiplier[] = {VeskGameConstants::CurrentCoinMultipler};
    if (DoubleCoinCollectedText) DoubleCoinCollectedText->SetText(CoinCollectedText.FormatValue(multiplier));
}

void RaceEndPanel::WatchAdToUnlockCar() {
    Log::Info("watch video to unlock car");
    const Ref<RaceEndPanel> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->UnlockCarbyAds();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void RaceEndPanel::UnlockCarbyAds() {
    // A car with no video price, or one whose count has already run down, stops here: no event is
    // sent and nothing is saved.
    const int left = Prefs::GetInt(AdsKey(), car._AdsValue);
    if (left <= 0) return;
    const std::string category(EnumName(car._CarCategory));
    const std::string attempt = "attempt_to_unlock_car_by_video";
    VeskFirebaseHelper::LogFireBaseEvent(attempt, "item_name", car._CarName, false);
    VeskFirebaseHelper::LogFireBaseEvent(attempt, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(attempt, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    // The number of the video just watched, counted from 1. With a price of 3, the first has 3
    // left and logs 3 - 3 + 1 = 1, and the last has 1 left and logs 3.
    VeskFirebaseHelper::LogFireBaseEvent(attempt, "video_count", car._AdsValue - left + 1, false);
    VeskFirebaseHelper::LogFireBaseEvent(attempt, "item_category", category, true);
    // The count is written and flushed for every video, so progress towards the car outlasts this
    // screen and later races carry on from it.
    Prefs::SetInt(AdsKey(), left - 1);
    Prefs::Save();
    Log::Info("{} videos left for {}", left - 1, car._CarName);
    // Reached with the last video, when left is 1 and 0 has just been saved. The next call returns
    // at the top, so the unlock and its event happen once per countdown.
    if (left - 1 <= 0) {
        Log::Info("Unlocking car by video {}", car._CarName);
        CarUnlocks::UnlockCar(car._CarName);
        const std::string unlock = "unlock_item";
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "item_name", car._CarName, false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "item_no", VeskGameConstants::Last_Current_Index() + 1, false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "content_name", VeskGameConstants::ChapterPlayed(), false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "level", VeskGameConstants::LastPlayedLevelNo(), false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "source", "end_screen", false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "session", VeskGameConstants::SessionCounter(), false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "days_since_install", DaysSinceInstall(), false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "gameplays", VeskGameConstants::GamePlayCounter(), false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "count", car._AdsValue, false);
        VeskFirebaseHelper::LogFireBaseEvent(unlock, "item_category", category, true);
    }
    // Brings the text and bar up to date, and after the last video swaps the locked panel for the
    // unlocked one.
    ShowLosePanel();
}

void ShowRaceModeInfo::Describe(Type<ShowRaceModeInfo>& type) {
    type.Field("TextFormat", &ShowRaceModeInfo::TextFormat);
}

void ShowRaceModeInfo::OnEnable() {
    const auto& mode = VeskGameConstants::_currentRaceModeData;
    const Ref<Text> text = Get<Text>();
    if (!mode || !text) return;
    // The order is part of the format's contract: the mode's name is the first argument and the
    // prize the second. Without a current mode the text keeps what it had.
    const FormatArg values[] = {mode->ModeName(), mode->PrizeValue()};
    text->SetText(TextFormat.FormatValue(values));
}

void EnableDisableBasedUponMultiplayerStatus::Describe(Type<EnableDisableBasedUponMultiplayerStatus>& type) {
    type.Field("WinObjects", &EnableDisableBasedUponMultiplayerStatus::WinObjects)
        .Field("LoseObjects", &EnableDisableBasedUponMultiplayerStatus::LoseObjects);
}

void EnableDisableBasedUponMultiplayerStatus::OnEnable() {
    // Read afresh each time the component is enabled, so the outcome must be set before that.
    // Empty entries are skipped. An object listed on both sides ends up as the lose list says,
    // because that loop runs second.
    const bool won = VeskGameConstants::Level_win_lose;
    for (const Ref<Object>& object : WinObjects)
        if (object) object->SetActive(won);
    for (const Ref<Object>& object : LoseObjects)
        if (object) object->SetActive(!won);
}

void ShowTimeInfo::Describe(Type<ShowTimeInfo>& type) {
    type.Field("forPlayer", &ShowTimeInfo::forPlayer).Field("TextFormat", &ShowTimeInfo::TextFormat);
}

void ShowTimeInfo::OnEnable() {
    const TimeSpan time = forPlayer ? VeskGameConstants::PlayerFinishTime : VeskGameConstants::AIFinishTime;
    // The whole span in seconds with the fraction dropped, not the seconds past the minute: 1
    // minute 15.9 seconds becomes 75. The time is read on enabling, so a later change shows only
    // when the object is enabled again.
    const FormatArg seconds[] = {static_cast<int64_t>(time.TotalSeconds())};
    if (const Ref<Text> text = Get<Text>()) text->SetText(TextFormat.FormatValue(seconds));
}

void ShowRulesInfo::Describe(Type<ShowRulesInfo>& type) {
    type.Field("forPlayer", &ShowRulesInfo::forPlayer).Field("TextFormat", &ShowRulesInfo::TextFormat);
}

void ShowRulesInfo::OnEnable() {
    // One component serves both sides, with forPlayer choosing whose count goes into the format.
    // Like the time above, it is a reading taken on enabling.
    const FormatArg rules[] = {forPlayer ? VeskGameConstants::PlayerRulesFollowed : VeskGameConstants::AIRulesFollowed};
    if (const Ref<Text> text = Get<Text>()) text->SetText(TextFormat.FormatValue(rules));
}

}  // namespace kerbside
