/*
 * Runs the free-gift screen: boxes are shuffled and given amounts, the opened one pays coins into
 * the wallet, and rewarded videos can double the win or free a gift before the wait is over.
 * ShowRewardScreen is the hub that rebuilds the box view from what is available now; the start,
 * the end of the wait, the closing of the won panel and the reset video all lead back to it. A
 * gift can come from RewardSystem's timer or from a flag set after a video. Coins are credited at
 * once, and the count-up merely animates the number.
 */
#include "game/rewards/RewardInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "game/results/LevelProgrssionPanel.h"
#include "game/results/ResultEvents.h"
#include "game/rewards/MenuBarCover.h"
#include "game/rewards/RewardSystem.h"
#include "game/services/VeskAdHelper.h"
#include "game/shell/MenuStates.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

constexpr std::string_view FirstBoxKey = "ftue_giftbox";
constexpr std::string_view CoinBurstClip = "Burst";
constexpr float CongratsSeconds = 5;  // s a doubled win stays before the boxes return
const std::vector<int> DefaultAmounts{100, 125, 150, 175, 200};

RewardSystem* Timer() { return RewardSystem::instance.Get(); }

std::string Underscored(std::string_view source) {
    std::string text = ToLower(source);
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Rounds up, so the clock reads 00:00:01 until the wait is really over: 3725.2 s become 3726 and
// show as 01:02:06. A negative rest shows as zero.
void ShowTime(Text& text, TimeSpan left) {
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(left.TotalSeconds())));
    text.SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace

void RewardInterface::Describe(Type<RewardInterface>& type) {
    type.Field("Rboxes", &RewardInterface::Rboxes)
        .Field("wonImages", &RewardInterface::wonImages)
        .Field("enableSprites", &RewardInterface::enableSprites)
        .Field("disableSprites", &RewardInterface::disableSprites)
        .Field("congratsText", &RewardInterface::congratsText)
        .Field("Title", &RewardInterface::Title)
        .Field("TimeRemainingPanel", &RewardInterface::TimeRemainingPanel)
        .Field("TimerText", &RewardInterface::TimerText)
        .Field("CollectNowButton", &RewardInterface::CollectNowButton)
        .Field("DoubleItButton", &RewardInterface::DoubleItButton)
        .Field("CoinAnimation", &RewardInterface::CoinAnimation)
        .Field("BoxesPanel", &RewardInterface::BoxesPanel)
        .Field("RewardScreenPanel", &RewardInterface::RewardScreenPanel)
        .Field("CoinsWonPanel", &RewardInterface::CoinsWonPanel)
        .Field("NoInternetPanel", &RewardInterface::NoInternetPanel)
        .Field("BoxWon", &RewardInterface::BoxWon)
        .Field("CoinsWon", &RewardInterface::CoinsWon)
        .Field("CoinsWonCaptionText", &RewardInterface::CoinsWonCaptionText)
        .Field("YouWonCoinsText", &RewardInterface::YouWonCoinsText)
        .Field("TotalCoinsWonText", &RewardInterface::TotalCoinsWonText)
        .Field("TotalCoinsDisplay", &RewardInterface::TotalCoinsDisplay)
        .Field("overlayBackdrop", &RewardInterface::overlayBackdrop)
        .Method("ShowRewardScreen", &RewardInterface::ShowRewardScreen)
        .Method("WatchVideoToDoubleCoins", &RewardInterface::WatchVideoToDoubleCoins)
        .Method("WatchVideoToResetRewardTimer", &RewardInterface::WatchVideoToResetRewardTimer)
        .Method("Goback", &RewardInterface::Goback)
        .Method("CloseRewardInterface", &RewardInterface::CloseRewardInterface)
        .Method("CloseCoinsWonPanel", &RewardInterface::CloseCoinsWonPanel)
        .Method("NoInternetDone", &RewardInterface::NoInternetDone);
}

bool RewardInterface::isRewardsUnlockablebyVideo() {
    // A missing entry counts as unlockable and is written as such, so a new player is offered the
    // video.
    if (!Prefs::Has(UnlockableKey)) SetRewardsUnlockablebyVideo(true);
    return Prefs::GetInt(UnlockableKey) == 1;
}

void RewardInterface::SetRewardsUnlockablebyVideo(bool unlockable) {
    Prefs::SetInt(UnlockableKey, unlockable ? 1 : 0);
    Prefs::Save();
}

bool RewardInterface::_isrewardavailable_byinterval() { return Timer() && Timer()->isRewardAvailable(); }

bool RewardInterface::_isrewardavailable_byvideo() { return RewardSystem::isRewardAvailablebyVideo(); }

bool RewardInterface::IsRewardAvailable() { return _isrewardavailable_byvideo() || _isrewardavailable_byinterval(); }

float RewardInterface::giftMultiplier() {
    if (VeskGameConstants::rewardsystemClickedFrom == "home" || VeskGameConstants::gameMode() == GameMode::Open_World)
        return 1;
    // Before the level data was first read, or for a level beyond it, there is no entry.
    const std::vector<float> multipliers =
        PrefArrayCodec::GetFloatArray(EnumName(VeskGameConstants::gameMode()) + "_gift_multiplier");
    // Levels count from 1 and entries from 0: level 3 reads entry 2.
    const int entry = VeskGameConstants::CurrentLevelNumber() - 1;
    if (entry < 0 || entry >= static_cast<int>(multipliers.size())) return 1;
    return multipliers[static_cast<size_t>(entry)];
}

int RewardInterface::CoinIncrementStep() const {
    if (RewardCoins.empty()) return 1;
    const auto [smallest, largest] = std::minmax_element(RewardCoins.begin(), RewardCoins.end());
    // Not less than 1, because CountUp subtracts the step until nothing remains; a step of 0 would
    // keep it looping.
    return std::max(1, Random::Range(*smallest / 100, *largest / 10000));
}

void RewardInterface::OnCreate() {
    instance = this;
    // OnDisable stops this timer again.
    if (Timer()) Timer()->StartUpdateTimer();
    SetActive(NoInternetPanel, !Network::IsReachable());
    // The backdrop is for the screen lying over another scene; inside the menu it stays off.
    SetActive(overlayBackdrop, !MenuBottomToggle::instance);
}

void RewardInterface::OnEnable() {
    MenuBarCover::Hide();
    VeskAdHelper::ToggleBanner(false);
}

void RewardInterface::OnDisable() {
    MenuBarCover::Show();
    const std::string scene = Scenes::ActiveName();
    // The banner comes back just for these two scenes; when another one is active it is left as it
    // is.
    if (scene == "GameOver" || scene == "InterimScreen") VeskAdHelper::ToggleBanner(true);
    if (Timer()) Timer()->StopUpdateTimer();
    RewardsOpen = false;
}

// Acts on gaining and on losing the focus alike, since the argument is ignored.
void RewardInterface::OnApplicationFocus(bool) { VeskAdHelper::ToggleBanner(false); }

void RewardInterface::OnStart() {
    VeskAdHelper::ToggleBanner(false);
    RewardsOpen = true;
    // The fallback keeps the list from being empty, which ShuffleBoxes relies on.
    RewardCoins = VeskGameConstants::Rewards.empty() ? DefaultAmounts : VeskGameConstants::Rewards;
    if (Timer() && Timer()->isInitialized)
        ShowRewardScreen();
    else
        Start(ShowWhenInitialised());
}

Task RewardInterface::ShowWhenInitialised() {
    // Shown at once so that the player does not face an unprepared screen, and again after the
    // wait, when the system can say whether a gift is due. With no RewardSystem the wait ends
    // immediately.
    ShowRewardScreen();
    co_await Until([] { return !Timer() || Timer()->isInitialized; });
    ShowRewardScreen();
}

void RewardInterface::OnFrame() {
    // The balance already holds the new coins while the count-up runs, so writing it here would
    // jump straight to the total and spoil the animation.
    if (TotalCoinsDisplay && !countUp.IsRunning())
        TotalCoinsDisplay->SetText(std::to_string(ScoreManager::GetCoinBalance()));
    if (!TimeRemainingPanel || !TimeRemainingPanel->IsActive() || !Timer()) return;
    const TimeSpan left = Timer()->GetRemainingTime();
    // The rebuild checks the timer again and hides the waiting panel if a gift is due, which also
    // ends this countdown.
    if (left.ticks <= 0) return ShowRewardScreen();
    if (TimerText) ShowTime(*TimerText, left);
}

void RewardInterface::ShowRewardScreen(bool) {
    const bool byVideo = RewardSystem::isRewardAvailablebyVideo();
    // The timer is asked to check just when no video has freed a gift, and before its answer is
    // read on the next line.
    if (!byVideo && Timer()) Timer()->CheckifRewardsAvailable();
    const bool available = byVideo || (Timer() && Timer()->isRewardAvailable());
    // The panel goes off first and on last, so the boxes move and change pictures while it is
    // hidden.
    SetActive(RewardScreenPanel, false);
    SetActive(CoinsWonPanel, false);
    SetActive(DoubleItButton, true);
    ShuffleBoxes();
    if (CoinsWonCaptionText) CoinsWonCaptionText->SetText(YouWonCoinsText.GetValue());
    SetActive(TimeRemainingPanel, !available);
    // Offered during the wait alone, and just while the video has not been used up.
    SetActive(CollectNowButton, !available && isRewardsUnlockablebyVideo());
    EnableBoxes(available);
    SetActive(Title, available);
    SetActive(RewardScreenPanel, true);
}

// Swaps the places of the boxes on screen, not their entries in the list. A box's index therefore
// still matches its pictures and its text in wonImages wherever it ends up.
void RewardInterface::ShuffleBoxes() {
    const int boxes = static_cast<int>(Rboxes.size());
    for (int i = 0; i < boxes; ++i) {
        if (!Rboxes[i]) continue;
        Rboxes[i]->index = i;
        // The upper end has to be exclusive, since j is used as an index straight away. Drawing
        // from i onwards leaves the places already dealt with to later draws alone.
        const int j = Random::Range(i, boxes);
        if (!Rboxes[j]) continue;
        Ref<UiRect> here = Rboxes[i]->Get<UiRect>(), there = Rboxes[j]->Get<UiRect>();
        if (!here || !there) continue;
        const Vec2 position = here->AnchoredPosition();
        here->SetAnchoredPosition(there->AnchoredPosition());
        there->SetAnchoredPosition(position);
    }
    // Boxes are left disabled here; ShowRewardScreen enables them afterwards if a gift is due.
    EnableBoxes(false);
    // Must not be 0, as the last loop divides by it. With 3 amounts and 5 boxes, boxes 3 and 4
    // take entries 0 and 1 again.
    const int amounts = static_cast<int>(RewardCoins.size());
    for (int i = 0; i < amounts; ++i)
        std::swap(RewardCoins[static_cast<size_t>(i)], RewardCoins[static_cast<size_t>(Random::Range(i, amounts))]);
    // A remote list may hold fewer amounts than there are boxes: they go round again.
    for (int i = 0; i < boxes; ++i)
        if (Rboxes[i]) Rboxes[i]->coins = RewardCoins[static_cast<size_t>(i % amounts)];
}

void RewardInterface::EnableBoxes(bool enable) {
    // These lists run parallel to Rboxes; where an entry is missing or empty the box keeps the
    // picture it has.
    const std::vector<Asset<Sprite>>& pictures = enable ? enableSprites : disableSprites;
    for (size_t at = 0; at < Rboxes.size(); ++at) {
        const Ref<RewardBox>& box = Rboxes[at];
        if (!box) continue;
        // The box's button draws it in its enabled or disabled colour.
        if (box->BoxButton) box->BoxButton->SetInteractable(enable);
        if (box->picture && at < pictures.size() && pictures[at]) box->picture->SetSprite(pictures[at]);
    }
}

void RewardInterface::RewardBoxOpened(int coins, int boxNo) {
    // A gift is used by its first box: a second tap, or a tap with none available, opens nothing.
    if (!IsRewardAvailable()) return;
    SetActive(congratsText, false);
    // The mere presence of the key marks the first box as opened, so this event is logged once. It
    // is left pending, not sent.
    if (!Prefs::Has(FirstBoxKey)) {
        LogEvent("tap_ftue_giftbox", {{"tap", "tap"}}, false);
        Prefs::SetInt(FirstBoxKey, 1);
    }
    // The sum starts again with each gift, so that the panel shows this win and its doubling, not
    // earlier ones.
    TotalRewardCoinsEarned = 0;
    SetActive(RewardScreenPanel, false);
    const float multiplier = giftMultiplier();
    // The cast drops the fraction: 125 coins at 1.5 make 187.5 and pay 187.
    const int won = static_cast<int>(multiplier * static_cast<float>(coins));
    Log::Info("Gift Won {} multiplier {} total won {}", coins, multiplier, won);
    if (BoxWon && boxNo >= 0 && boxNo < static_cast<int>(wonImages.size()))
        BoxWon->SetText(wonImages[static_cast<size_t>(boxNo)]);
    // Remembered for the doubling video, which pays this amount a second time.
    _coinsWon = won;
    doubled = false;
    SetActive(DoubleItButton, true);
    // Reset as the box opens, so the next wait does not depend on when the player closes the
    // panel.
    if (Timer()) Timer()->ResetTimer();
    UpdateCoinsWonPanel(won);
    // The box number is reported from 1, so index 0 goes out as 1.
    LogEvent("collect_freegift_coins", {{"giftbox_no", boxNo + 1},
                                        {"content_name", VeskGameConstants::ChapterPlayed()},
                                        {"level", VeskGameConstants::LastPlayedLevelNo()},
                                        {"source", Underscored(VeskGameConstants::rewardsystemClickedFrom)},
                                        {"count", std::to_string(won)}});
}

void RewardInterface::UpdateCoinsWonPanel(int won) {
    // Read before the credit below, because the count-up has to start from the old balance.
    const int before = ScoreManager::GetCoinBalance();
    // An earlier count-up still aims at an outdated total and would write over the new one.
    countUp.Stop();
    SetActive(CoinsWonPanel, true);
    if (TotalCoinsDisplay) TotalCoinsDisplay->SetText(std::to_string(before));
    VeskGameConstants::rewardSystemCoinsEarned += won;
    // Runs twice for a doubled win: 150 coins show as 150 first and as 300 after the video.
    TotalRewardCoinsEarned += won;
    if (CoinsWon) CoinsWon->SetText(std::to_string(TotalRewardCoinsEarned));
    // The credit comes before the animation, so leaving the screen halfway through the count costs
    // no coins.
    ScoreManager::UpdateCoinBalance(won);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + won);
    _totalcoinsearned += won;
    countUp = Start(CountUp(before, won));
}

void RewardInterface::PlayCoinBurst() {
    if (!CoinAnimation) return;
    // Stopped first, so that a burst still running starts afresh for the new win.
    CoinAnimation->Stop();
    CoinAnimation->Play();
    // What the player sees of the burst: coins that fly from the box to the wallet.
    if (const Ref<Animation> look = CoinAnimation->Owner().Get<Animation>()) {
        look->Stop();
        look->Play(std::string(CoinBurstClip));
    }
}

void RewardInterface::StopCoinBurst() {
    if (CoinAnimation) CoinAnimation->Stop();
}

Task RewardInterface::CountUp(int from, int won) {
    const int target = from + won;
    int shown = from, remaining = won;
    PlayCoinBurst();
    // The wallet counts up while the burst emits; once it has stopped the wallet shows the total.
    while (remaining > 0) {
        const int step = CoinIncrementStep();
        remaining -= step;
        shown += step;
        // The last step may overshoot, so the number is capped: from 500 with a win of 150 it goes
        // no higher than 650.
        if (TotalCoinsDisplay) TotalCoinsDisplay->SetText(std::to_string(std::min(shown, target)));
        if (CoinAnimation && CoinAnimation->IsPlaying()) {
            co_await NextFrame();
            continue;
        }
        // Once the burst is over, or when there is none, the total stands at once. Later passes
        // write it again before they yield, so no number in between stays on screen.
        if (TotalCoinsDisplay) TotalCoinsDisplay->SetText(std::to_string(target));
        StopCoinBurst();
        co_await NextFrame();
        co_await NextFrame();
    }
    if (TotalCoinsDisplay) TotalCoinsDisplay->SetText(std::to_string(target));
    StopCoinBurst();
}

void RewardInterface::WatchVideoToDoubleCoins() {
    // One video per win, and none while one is asked for already.
    if (doubled || _coinsWon <= 0 || VeskGameConstants::isWatchVideoForRewardDoubleCoin) return;
    Log::Info("watch video to double coins");
    // Set before the video is asked for, so that a second tap is turned away by the check above;
    // GiveDoubleCoins clears it.
    VeskGameConstants::isWatchVideoForRewardDoubleCoin = true;
    // The screen may be gone by the time the video closes, so the callback holds a reference it
    // can test and not a bare pointer.
    VeskAdHelper::OnRewardedVideoWatched_Closed.Add([self = Ref<RewardInterface>(this)] {
        if (self) self->GiveDoubleCoins();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void RewardInterface::GiveDoubleCoins() {
    VeskGameConstants::isWatchVideoForRewardDoubleCoin = false;
    // A repeated callback pays nothing more for the same win.
    if (doubled) return;
    doubled = true;
    const int won = _coinsWon;
    LogEvent("watch_rewarded_video", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                      {"level", VeskGameConstants::LastPlayedLevelNo()},
                                      {"type", "freegift_rewards_video"},
                                      {"count", std::to_string(2 * won)},
                                      {"multiplier", 2},
                                      {"source", VeskGameConstants::rewardsystemClickedFrom}});
    if (CoinsWonCaptionText) CoinsWonCaptionText->SetText(TotalCoinsWonText.GetValue());
    // Pays the same amount once more, which makes double in all; the report above therefore counts
    // 2 * won, 300 for a win of 150.
    UpdateCoinsWonPanel(won);
    SetActive(DoubleItButton, false);
    SetActive(congratsText, true);
    Delay("CloseCoinsWonPanel", CongratsSeconds, [this] { CloseCoinsWonPanel(); });
}

void RewardInterface::WatchVideoToResetRewardTimer() {
    // Refused when the offer is used up, when a gift is waiting already, or while a video is being
    // asked for.
    if (!isRewardsUnlockablebyVideo() || IsRewardAvailable() || VeskGameConstants::isWatchVideoForRewardScreen) return;
    Log::Info("watch video to reset reward");
    VeskGameConstants::isWatchVideoForRewardScreen = true;
    VeskAdHelper::OnRewardedVideoWatched.Add([self = Ref<RewardInterface>(this)] {
        if (self) self->ResetRewardTimer();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void RewardInterface::ResetRewardTimer() {
    VeskGameConstants::isWatchVideoForRewardScreen = false;
    // The offer is withdrawn further down, so a second callback stops here and grants no further
    // gift.
    if (!isRewardsUnlockablebyVideo()) return;
    VeskGameConstants::rewardSystemResetVideoCounter.Set(VeskGameConstants::rewardSystemResetVideoCounter() + 1);
    LogEvent("watch_rewarded_video", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                      {"type", "freegift_resettimer_video"},
                                      {"level", VeskGameConstants::LastPlayedLevelNo()},
                                      {"source", Underscored(VeskGameConstants::rewardsystemClickedFrom)}});
    LogEvent("video_watched_cumulative",
             {{"watch_rewarded_video", "rewards"},
              {"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()}},
             false);
    // The offer is withdrawn and the gift granted before the rebuild, which reads both.
    SetRewardsUnlockablebyVideo(false);
    RewardSystem::SetRewardAvailablebyVideo(true);
    ShowRewardScreen();
}

void RewardInterface::Goback() {
    // Back closes the won panel first and leaves the screen with the next press.
    if (CoinsWonPanel && CoinsWonPanel->IsActive()) return CloseCoinsWonPanel();
    CloseRewardInterface();
}

void RewardInterface::CloseRewardInterface() {
    RewardsOpen = false;
    // In the menu the gift is a state of the bottom bar: going back is choosing the academy again.
    if (MenuBottomToggle::instance && MenuBottomToggle::instance->MenuButtons) {
        MenuBottomToggle::instance->MenuButtons->SetSelectedIndex(static_cast<int>(MENUSTATE::Academy_Menu));
        return;
    }
    Scenes::Unload("Rewards");
    // The panel beneath was not told while the gift lay on top, so it now learns whether another
    // gift is waiting.
    if (LevelProgrssionPanel::instance) LevelProgrssionPanel::instance->RefreshFreeGift(IsRewardAvailable());
}

void RewardInterface::CloseCoinsWonPanel() {
    // A close by hand cancels the delayed one from GiveDoubleCoins, which would otherwise
    // reshuffle the boxes or shut the panel of a later win.
    CancelDelayed("CloseCoinsWonPanel");
    ShowRewardScreen();
}

void RewardInterface::NoInternetDone() {
    // The state is set before the load, so that the menu finds it when it starts.
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
    Scenes::Load("Menu");
}

void RewardBox::Describe(Type<RewardBox>& type) {
    type.Field("picture", &RewardBox::picture)
        .Field("coins", &RewardBox::coins)
        .Field("index", &RewardBox::index)
        .Method("Open", &RewardBox::Open);
}

void RewardBox::OnCreate() { BoxButton = Get<Button>(); }

// Passes on the amount and index that ShuffleBoxes last gave this box; whether a gift is due is
// decided by the receiver.
void RewardBox::Open() {
    if (RewardInterface::instance) RewardInterface::instance->RewardBoxOpened(coins, index);
}

}  // namespace kerbside
