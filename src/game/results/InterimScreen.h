#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Text;
class UiRect;

/// The win screen ("InterimScreen"): the stars' captions, the coins and blueprints the level paid, and a timed offer
/// to multiply both by 3, then 2, for a rewarded video. It may ask for a rating on the first three play days, uses
/// up a test drive's level, and leads on to the end screen or replays the level. The coin timer's events set
/// `CoinMultiplier` and refresh the preview; the scene wires them.
class InterimScreen : public Component {
public:
    static void Describe(Type<InterimScreen>& type);

    static inline Ref<InterimScreen> instance;
    /// The next level start is a replay, and from where; read by the level-start analytics.
    static inline bool isReplay = false;
    static inline std::string replayComingFrom;

    int CoinMultiplier() const { return coinMultiplier; }
    void SetCoinMultiplier(int multiplier) { coinMultiplier = multiplier; }
    int CoinsEarnedAmount() const { return coinsEarnedAmount; }
    /// Also the run's coins after all bonuses, which the end screen reports.
    void SetCoinsEarnedAmount(int coins);

    void ShowEndScreen();
    void Replay();
    void WatchVideoToMultiplyCoin();
    void GiveMultipledCoins();
    void RewardVideoClosed() {}
    void ShowMultiplierPreview();
    void ShowMultiplierPreviewBackFromShopMenu() { ShowMultiplierPreview(); }
    void Multiplier2XSpriteChanges() { ShowMultiplierArt(2); }
    void Multiplier3XSpriteChanges() { ShowMultiplierArt(3); }
    void RateGame();
    void RateUsPopupLater();
    void FeedbackButton();
    /// Opens the rating panel when the play day and its wins call for it.
    bool ShowingRateUsPopup();
    /// Every third call answers true.
    bool ShouldShowRateUsPopup();
    void OpenStore();
    void SetStars_Coins();
    void SetCoinTimerDurations();

    Event<> CoinsEarnedUpdated;
    int _coinMultiplierOnClick = 2;
    int MultiplerCoinAmount = 0;
    bool rewardvideopressed = false;
    int64_t levelTime = 0;  // s from the start of play to this screen
    bool canStartCoinTimer = true;

    Ref<Object> CoinsWonPanel, CoinsMultiplierPanel, CoinCollected2X, CoinCollected3X, rateUsPanel, FeedbackPanel;
    Ref<Text> upperCaptionText, lowerCaptionText;
    /// One caption per star count, from one star.
    std::vector<LocalisableText> StarUpperCaptionText, StarLowerCaptionText;
    Ref<Text> TotalCoinsText, CoinsEarnedText, BluePrintEarnedText, coinsEarnedMultiplierPreviewText,
        bluePrintMultiplierPreviewText, currentMultiplierText;
    /// The groups of the two previews; the coin group moves to `onlyCoinMidPos` when no blueprint is shown.
    Ref<UiRect> coinPreviewGroup, onlyCoinMidPos;
    Ref<Object> bluePrintPreviewGroup;
    /// The instructor, panel and header pictures in their 2X and 3X looks.
    std::vector<Ref<Object>> multiplierArt2X, multiplierArt3X;
    /// One per star, shown for the stars won.
    std::vector<Ref<Object>> StarWonObjects;
    /// The screen's opening animation, played at start.
    Ref<Object> introAnimation;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void StartCoinTimer();
    void CloseRateUsPanel();
    void UseUpTestDrive();
    void SendEndScreenEvent();
    void ShowMultiplierArt(int multiplier);

    int coinMultiplier = 3;
    int coinsEarnedAmount = 0;
};

}  // namespace kerbside
