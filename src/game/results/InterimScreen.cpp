/*
 * Fills the win screen from the run totals kept in VeskGameConstants and pays the optional video
 * bonus on top of them. OnStart lays out stars and coins, then starts the coin timer or, when a
 * rating prompt is open, leaves that to the prompt's buttons. While the timer runs, the multiplier
 * can change; pressing the video button freezes it, and the ad callback pays from the frozen
 * value. SetCoinsEarnedAmount is the single route by which the displayed total, the shared total
 * and later analytics stay in step. The listener added in OnEnable must therefore exist before
 * OnStart sets the first amount.
 */
#include "game/results/InterimScreen.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/memory/HeapMemoryAllocation.h"
#include "game/levels/LevelDataManager.h"
#include "game/results/CoinFlipper.h"
#include "game/results/CoinFlow.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Only the presence of this key is tested, not its value. Changing the spelling would make the
// first-win event go out once more for players who already have the key.
constexpr std::string_view FirstWinKey = "display_ftue_end_screen";

std::string Chapter() { return VeskGameConstants::ChapterPlayed(); }
int LastLevel() { return VeskGameConstants::LastPlayedLevelNo(); }

// Shared by the "shown", "tap_multiply", "next" and "replay" actions, so they carry the same
// fields and can be compared. Chapter and level are read at the moment of the call.
void LogScreenAction(const std::string& action) {
    LogEvent("display_interim_screen", {{"content_name", Chapter()}, {"level", LastLevel()}, {"action", action}});
}

}  // namespace

// The strings are the names under which members are registered, and they are independent of the
// C++ identifiers. Renaming a member here without its string, or the reverse, compiles without
// complaint, so change both knowingly.
void InterimScreen::Describe(Type<InterimScreen>& type) {
    type.Field("CoinsWonPanel", &InterimScreen::CoinsWonPanel)
        .Field("CoinsMultiplierPanel", &InterimScreen::CoinsMultiplierPanel)
        .Field("CoinCollected2X", &InterimScreen::CoinCollected2X)
        .Field("CoinCollected3X", &InterimScreen::CoinCollected3X)
        .Field("rateUsPanel", &InterimScreen::rateUsPanel)
        .Field("FeedbackPanel", &InterimScreen::FeedbackPanel)
        .Field("upperCaptionText", &InterimScreen::upperCaptionText)
        .Field("lowerCaptionText", &InterimScreen::lowerCaptionText)
        .Field("StarUpperCaptionText", &InterimScreen::StarUpperCaptionText)
        .Field("StarLowerCaptionText", &InterimScreen::StarLowerCaptionText)
        .Field("TotalCoinsText", &InterimScreen::TotalCoinsText)
        .Field("CoinsEarnedText", &InterimScreen::CoinsEarnedText)
        .Field("BluePrintEarnedText", &InterimScreen::BluePrintEarnedText)
        .Field("coinsEarnedMultiplierPreviewText", &InterimScreen::coinsEarnedMultiplierPreviewText)
        .Field("bluePrintMultiplierPreviewText", &InterimScreen::bluePrintMultiplierPreviewText)
        .Field("currentMultiplierText", &InterimScreen::currentMultiplierText)
        .Field("coinPreviewGroup", &InterimScreen::coinPreviewGroup)
        .Field("onlyCoinMidPos", &InterimScreen::onlyCoinMidPos)
        .Field("bluePrintPreviewGroup", &InterimScreen::bluePrintPreviewGroup)
        .Field("multiplierArt2X", &InterimScreen::multiplierArt2X)
        .Field("multiplierArt3X", &InterimScreen::multiplierArt3X)
        .Field("StarWonObjects", &InterimScreen::StarWonObjects)
        .Field("introAnimation", &InterimScreen::introAnimation)
        .Method("SetCoinMultiplier", &InterimScreen::SetCoinMultiplier)
        .Method("ShowEndScreen", &InterimScreen::ShowEndScreen)
        .Method("Replay", &InterimScreen::Replay)
        .Method("WatchVideoToMultiplyCoin", &InterimScreen::WatchVideoToMultiplyCoin)
        .Method("GiveMultipledCoins", &InterimScreen::GiveMultipledCoins)
        .Method("RewardVideoClosed", &InterimScreen::RewardVideoClosed)
        .Method("ShowMultiplierPreview", &InterimScreen::ShowMultiplierPreview)
        .Method("ShowMultiplierPreviewBackFromShopMenu", &InterimScreen::ShowMultiplierPreviewBackFromShopMenu)
        .Method("Multiplier2XSpriteChanges", &InterimScreen::Multiplier2XSpriteChanges)
        .Method("Multiplier3XSpriteChanges", &InterimScreen::Multiplier3XSpriteChanges)
        .Method("RateGame", &InterimScreen::RateGame)
        .Method("RateUsPopupLater", &InterimScreen::RateUsPopupLater)
        .Method("FeedbackButton", &InterimScreen::FeedbackButton)
        .Method("OpenStore", &InterimScreen::OpenStore);
}

void InterimScreen::OnCreate() {
    // Set without a check, so the screen created last is the one others reach through `instance`.
    instance = this;
    if (HeapMemoryAllocation::instance) HeapMemoryAllocation::instance->GCCollect();
    Resources::UnloadUnused();
}

void InterimScreen::OnEnable() {
    // Clearing first keeps a screen that is disabled and enabled again from stacking a second copy
    // of the listener. It also drops listeners added elsewhere, so those must be added after this
    // runs.
    CoinsEarnedUpdated.RemoveAllListeners();
    CoinsEarnedUpdated.AddListener(this, [this] {
        if (TotalCoinsText)
            TotalCoinsText->SetText(std::to_string(VeskGameConstants::totallevelCoinsEarnedAfterAllBonus));
    });
}

// The shared total must be written before the event is raised, because the listener from OnEnable
// reads that total and not `coinsEarnedAmount`. Raised first, it would print the previous amount.
void InterimScreen::SetCoinsEarnedAmount(int coins) {
    coinsEarnedAmount = coins;
    VeskGameConstants::totallevelCoinsEarnedAfterAllBonus = coins;
    CoinsEarnedUpdated();
}

// The order matters: durations are set before the timer can start, and the coin totals and
// `levelTime` are filled in before SendEndScreenEvent reports them.
void InterimScreen::OnStart() {
    if (CoinsWonPanel) CoinsWonPanel->SetActive(false);
    if (introAnimation)
        if (Ref<Animation> intro = introAnimation->Get<Animation>()) intro->Play();
    SetCoinTimerDurations();
    // GiveMultipledCoins writes this only when a video pays out, so without the reset a player who
    // skips the offer would keep the bonus figure of an earlier level.
    VeskGameConstants::interimMultipliedCoinsEarned = 0;
    VeskGameConstants::rewardSystemCoinsEarned = 0;
    // The key is stored before logging, so later wins find it and the event is sent once for as
    // long as the preference exists.
    if (!Prefs::Has(FirstWinKey)) {
        Prefs::SetString(FirstWinKey, "oneTime");
        LogEvent("display_ftue_end_screen",
                 {{"content_name", "career"}, {"level", VeskGameConstants::CurrentLevelNumber()}});
    }
    LogScreenAction("shown");
    // The cast drops the fraction: 83.9 seconds are kept as 83.
    levelTime = static_cast<int64_t>((Time::LocalDate() - VeskGameConstants::levelStartTime).TotalSeconds());
    SetStars_Coins();
    if (ShowingRateUsPopup()) LogEvent("display_rateus", {{"popup", "shown"}}, false);
    // Looks at the panel itself and not at the result above, so a panel that was already open also
    // holds the timer back. Otherwise the offer would run down behind the prompt.
    canStartCoinTimer = !(rateUsPanel && rateUsPanel->IsActive());
    if (canStartCoinTimer) StartCoinTimer();
    UseUpTestDrive();
    SendEndScreenEvent();
}

void InterimScreen::OnFrame() {
    // The back key counts as "later", but only while the prompt is open; at other times this
    // screen ignores it.
    if (rateUsPanel && rateUsPanel->IsActive() && Input::BackPressed()) RateUsPopupLater();
}

// Duration A belongs to the 3X stage and duration B to the 2X stage. Swapping them would still run
// but give each offer the other's time.
void InterimScreen::SetCoinTimerDurations() {
    if (!CoinFlipper::instance) return;
    CoinFlipper::instance->totalDuration = VeskGameConstants::TotalCoinTimerDuration();
    CoinFlipper::instance->durationA = VeskGameConstants::CoinTimerDuration3X();
    CoinFlipper::instance->durationB = VeskGameConstants::CoinTimerDuration2X();
}

void InterimScreen::SetStars_Coins() {
    // Turns a star count into a caption index: 1 gives 0 and 3 gives 2. The clamp makes 0 stars
    // use the first caption and stops the subtraction from going below zero, which would become a
    // huge size_t. A caption list that is too short leaves the text unchanged.
    const size_t caption = static_cast<size_t>(std::clamp(VeskGameConstants::currentStarCount, 1, 3) - 1);
    if (upperCaptionText && caption < StarUpperCaptionText.size())
        upperCaptionText->SetText(StarUpperCaptionText[caption].GetValue());
    if (lowerCaptionText && caption < StarLowerCaptionText.size())
        lowerCaptionText->SetText(StarLowerCaptionText[caption].GetValue());
    const int coins = VeskGameConstants::totallevelCoinsEarned();
    if (CoinsEarnedText) CoinsEarnedText->SetText(std::to_string(coins));
    // Raises CoinsEarnedUpdated, which is what fills TotalCoinsText; no line here sets that text
    // directly.
    SetCoinsEarnedAmount(coins);
    if (BluePrintEarnedText) BluePrintEarnedText->SetText(TwoDigits(VeskGameConstants::BluePrintsEarned));
    // Indices start at 0, so with 2 stars objects 0 and 1 are shown and object 2 is hidden.
    for (size_t star = 0; star < StarWonObjects.size(); ++star)
        if (StarWonObjects[star])
            StarWonObjects[star]->SetActive(static_cast<int>(star) < VeskGameConstants::currentStarCount);
    // The wallet counts up through the coins the level paid.
    if (CoinFlow::instance) CoinFlow::instance->StartEarnedCoinAnimation(coins);
}

void InterimScreen::StartCoinTimer() {
    if (CoinFlipper::instance) CoinFlipper::instance->InitTimer();
}

// Not a plain query: a true answer also marks the day's prompt as shown, so a second call on the
// same day returns false. The panel is checked first so that the day's single chance is not spent
// when there is nothing to open.
bool InterimScreen::ShowingRateUsPopup() {
    if (!DateMaster::instance || !rateUsPanel) return false;
    const int day = static_cast<int>(DateMaster::instance->returnDays());
    // The shown flag is set only after the other tests pass. A day with too few wins thus stays
    // open, and a later win on that day can still bring up the prompt.
    const auto due = [](const Stored<int>& wins, int least, const Stored<bool>& shown) {
        if (wins() < least || shown() || VeskGameConstants::RateUsDone()) return false;
        shown.Set(true);
        return true;
    };
    bool open = false;
    if (day == 3)
        open = due(VeskGameConstants::RateUs_3_StarCountDay_3, 1, VeskGameConstants::RateUs_3_StarPopupShownDay_3);
    if (day == 2)
        open = due(VeskGameConstants::RateUs_3_StarCountDay_2, 1, VeskGameConstants::RateUs_3_StarPopupShownDay_2);
    // The first day asks for three counted wins, while days 2 and 3 ask for one. On any other day
    // no branch runs and `open` stays false.
    if (day == 1)
        open = due(VeskGameConstants::RateUs_3_StarCountDay_1, 3, VeskGameConstants::RateUs_3_StarPopupShownDay_1);
    if (open) rateUsPanel->SetActive(true);
    return open;
}

// Starting from a counter of 0, the calls store 1, then 2, then reach 3, which resets the counter
// to 0 and answers true. Since each call advances the count, call it once per win and not to peek.
bool InterimScreen::ShouldShowRateUsPopup() {
    const int wins = VeskGameConstants::RateUsGameWinCounter() + 1;
    if (wins < 3) {
        VeskGameConstants::RateUsGameWinCounter.Set(wins);
        return false;
    }
    VeskGameConstants::RateUsGameWinCounter.Set(0);
    return true;
}

void InterimScreen::CloseRateUsPanel() {
    if (rateUsPanel) rateUsPanel->SetActive(false);
}

// RateUsDone stays unset, so another day may ask again; the shown flag of today keeps the prompt
// from returning before then.
void InterimScreen::RateUsPopupLater() {
    CloseRateUsPanel();
    StartCoinTimer();
    LogEvent("display_rateus", {{"action", "later"}}, false);
}

void InterimScreen::FeedbackButton() {
    // Choosing feedback counts as an answer: ShowingRateUsPopup will not ask on the remaining
    // days.
    VeskGameConstants::RateUsDone.Set(true);
    LogEvent("display_rateus", {{"action", "display_feedback"}}, false);
    LogEvent("display_feedback", {{"action", "shown"}}, false);
    if (FeedbackPanel) FeedbackPanel->SetActive(true);
    CloseRateUsPanel();
    StartCoinTimer();
}

void InterimScreen::RateGame() {
    LogEvent("display_rateus", {{"action", "rate_now"}}, false);
    // Offline, RateUsDone is left unset because no rating page was opened, so the prompt can still
    // come up on another day.
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        CloseRateUsPanel();
        return;
    }
    CloseRateUsPanel();
    // Stored before the link opens, since opening it may take the player out of the game.
    VeskGameConstants::RateUsDone.Set(true);
    Links::Open(VeskGameConstants::RateUsLink());
    StartCoinTimer();
}

// Exactly one set is visible after the call. Any multiplier other than 2 selects the 3X look, so a
// new value would need its own pictures and a test here.
void InterimScreen::ShowMultiplierArt(int multiplier) {
    for (const Ref<Object>& art : multiplierArt2X)
        if (art) art->SetActive(multiplier == 2);
    for (const Ref<Object>& art : multiplierArt3X)
        if (art) art->SetActive(multiplier != 2);
}

// Shows what the offer would pay without paying it. It reads the live `coinMultiplier`, so it has
// to be called again after each SetCoinMultiplier. At 3X, 200 coins and 4 blueprints read "600"
// and "12".
void InterimScreen::ShowMultiplierPreview() {
    const int multiplier = coinMultiplier;
    if (currentMultiplierText) currentMultiplierText->SetText(fmt::format("{}X", multiplier));
    if (multiplier == 2)
        Multiplier2XSpriteChanges();
    else
        Multiplier3XSpriteChanges();
    if (coinsEarnedMultiplierPreviewText)
        coinsEarnedMultiplierPreviewText->SetText(
            std::to_string(VeskGameConstants::totallevelCoinsEarned() * multiplier));
    const std::string blueprints = TwoDigits(multiplier * VeskGameConstants::BluePrintsEarned);
    if (bluePrintMultiplierPreviewText) bluePrintMultiplierPreviewText->SetText(blueprints);
    // Compares the formatted text, so this test depends on TwoDigits writing zero as "00". With no
    // blueprints their group is hidden and the coins take the middle position.
    const bool showBlueprints = blueprints != "00";
    if (bluePrintPreviewGroup) bluePrintPreviewGroup->SetActive(showBlueprints);
    if (!showBlueprints && coinPreviewGroup && onlyCoinMidPos)
        coinPreviewGroup->SetAnchoredPosition(onlyCoinMidPos->AnchoredPosition());
}

void InterimScreen::WatchVideoToMultiplyCoin() {
    // Freezes the offer as pressed. The timer may move from 3X to 2X while the video plays, and
    // the player must get the multiplier that was on the button.
    _coinMultiplierOnClick = coinMultiplier;
    VeskGameConstants::isMultiplyCoinsFromInterim = true;
    rewardvideopressed = true;
    VeskGameConstants::isWatchVideoForInterimDoubleCoin = true;
    Ref<InterimScreen> self = this;
    // Both callbacks are registered before the video is requested, so a result that arrives during
    // the request is not missed. Each tests its Ref before calling into the screen.
    VeskAdHelper::OnRewardedVideoWatched_Closed.Add([self] {
        if (self) self->GiveMultipledCoins();
    });
    VeskAdHelper::OnRewardedVideoClosed.Add([self] {
        if (self) self->RewardVideoClosed();
    });
    VeskAdHelper::ShowRewardedVideo();
}

// Pays the bonus when the video was watched, using the multiplier frozen at the press. Screen,
// shared totals and balances are all updated before the events are logged, so the events report
// the amounts after the bonus.
void InterimScreen::GiveMultipledCoins() {
    const int multiplier = _coinMultiplierOnClick;
    VeskGameConstants::isMultiplyCoinsFromInterim = false;
    VeskGameConstants::isWatchVideoForInterimDoubleCoin = false;
    // Only the part beyond the single share is added. With 200 coins at 3X the extra is 200 * 2 =
    // 400, and at 2X it is 200.
    MultiplerCoinAmount = VeskGameConstants::totallevelCoinsEarnedMultiplied() * (multiplier - 1);
    VeskGameConstants::interimMultipliedCoinsEarned = MultiplerCoinAmount;
    if (CoinsMultiplierPanel) CoinsMultiplierPanel->SetActive(false);
    if (CoinCollected3X) CoinCollected3X->SetActive(multiplier == 3);
    if (CoinCollected2X) CoinCollected2X->SetActive(multiplier == 2);
    if (CoinsWonPanel) CoinsWonPanel->SetActive(true);
    // Adds to the amount already on the screen, so 200 plus 400 becomes 600, and the event
    // refreshes the total text.
    SetCoinsEarnedAmount(coinsEarnedAmount + MultiplerCoinAmount);

    // The same rule as for the coins: 4 blueprints at 3X add 8, while the text below shows the
    // full 12.
    const int extraBlueprints = (multiplier - 1) * VeskGameConstants::BluePrintsEarned;
    ScoreManager::UpdateCoinBalance(MultiplerCoinAmount);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + MultiplerCoinAmount);
    VeskGameConstants::TotalBlueprintsEarned.Set(VeskGameConstants::TotalBlueprintsEarned() + extraBlueprints);
    ScoreManager::UpdateBluePrintBalance(extraBlueprints);
    if (CoinFlow::instance) CoinFlow::instance->StartDoubleCoinAnimation(MultiplerCoinAmount);

    const std::string blueprints = TwoDigits(multiplier * VeskGameConstants::BluePrintsEarned);
    if (CoinsEarnedText)
        CoinsEarnedText->SetText(std::to_string(VeskGameConstants::totallevelCoinsEarned() * multiplier));
    if (BluePrintEarnedText) BluePrintEarnedText->SetText(blueprints);

    LogScreenAction("tap_multiply");
    LogEvent("watch_rewarded_video", {{"content_name", Chapter()},
                                      {"type", "rewards_video"},
                                      {"level", LastLevel()},
                                      {"count_coins", VeskGameConstants::totallevelCoinsEarnedAfterAllBonus},
                                      {"count_blueprints", blueprints},
                                      {"multiplier", multiplier},
                                      {"source", "interim"}});
    LogEvent("video_watched_cumulative",
             {{"watch_rewarded_video", "interim"}, {"content_name", Chapter()}, {"level", LastLevel()}}, false);
}

void InterimScreen::ShowEndScreen() {
    // Logged before the load, while this screen is still the current one.
    LogScreenAction("next");
    Scenes::Load("GameOver");
}

// The source and replay marks must be in place before RestartLevel, because the next level start
// reads them. The ad check also comes first, while the finished level is still on screen.
void InterimScreen::Replay() {
    VeskGameConstants::levelFromSource = "replay_interim";
    isReplay = true;
    replayComingFrom = "Interim Screen";
    LogScreenAction("replay");
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
    if (LevelDataManager::instance) LevelDataManager::instance->RestartLevel();
}

// Only records which store section to show; the store itself is not opened here.
void InterimScreen::OpenStore() { VeskGameConstants::_storepreference = StorePreference::CARPACKS; }

void InterimScreen::UseUpTestDrive() { CarDynamicData::UseUpTestDrive(); }

// Sends two events under one name, or three during a test drive, each with its own set of fields.
void InterimScreen::SendEndScreenEvent() {
    const std::string event = "display_end_screen";
    LogEvent(event, {{"content_name", Chapter()}, {"level", LastLevel()}}, false);
    if (VeskGameConstants::isTestDriving()) {
        const std::string car = VeskGameConstants::CurrentCar();
        const int number =
            CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetCurrentCarNumber(car) : 0;
        LogEvent(event,
                 {{"type", "test_drive"},
                  {"item_name", car},
                  {"item_no", number},
                  {"item_category", VeskGameConstants::CurrentCarCategory()}},
                 false);
    }
    // Sent from OnStart, before a video can be watched, so `coin_earned` excludes the multiplier
    // bonus. That bonus appears in the "watch_rewarded_video" event.
    LogEvent(event, {{"closing_coin_balance", ScoreManager::GetCoinBalance()},
                     {"end_reason", "win"},
                     {"coin_earned", VeskGameConstants::totallevelCoinsEarnedAfterAllBonus},
                     {"closing_bp_balance", ScoreManager::GetBluePrintsBalance()},
                     {"coin_deducted", VeskGameConstants::totallevelCoinsDeducted},
                     {"stars", VeskGameConstants::currentStarCount},
                     {"level_time", static_cast<int>(levelTime)},
                     {"revive_video_watched", std::to_string(VeskGameConstants::reviveVideoWatched)},
                     {"blueprint_collect", VeskGameConstants::BluePrintsEarned}});
}

}  // namespace kerbside
