#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Animator;
class Image;
class InstantiateVehicle;
class RawImage;
class Text;

/// "RaceResults": both cars side by side with their flags and score bars, each filling to the side's points as a
/// share of the race's score target, or the lose message after an accident. Next leads to "RaceEnd".
class RaceResultPanel : public Component {
public:
    static void Describe(Type<RaceResultPanel>& type);

    int ScoreTarget() const;
    /// The level's point multipliers; the hub has applied its own copies before this screen opens.
    float CurrentPlayerMultiplier() const;
    float CurrentAIMultiplier() const;
    void SetPlayerStats();
    void SetAIStats();
    void SetPlayerScoreFill();
    void SetAiScoreFill();
    void NextToRaceEnd();
    int PlayerScore() const { return playerScore; }
    int AIScore() const { return aiScore; }

    Ref<Text> PlayerName;
    Ref<RawImage> PlayerFlag;
    Ref<Image> PlayerScoreFill;
    /// The side's percentage, which its bar's fill animation writes as it grows.
    Ref<Text> PlayerScorePercent;
    Ref<InstantiateVehicle> PlayerCarSpawnPoint;
    Ref<Object> PlayerScorePanel;
    Ref<Text> AIName;
    Ref<RawImage> AIFlag;
    Ref<Image> AIScoreFill;
    Ref<Text> AIScorePercent;
    Ref<InstantiateVehicle> AICarSpawnPoint;
    Ref<Object> AIScorePanel;
    Ref<Text> LoseTextMessage;
    LocalisableText PedestrianLoseMessage, AccidentLoseMessage, DamageCarMessage;
    /// The reveal on the screen's own object, taken when created; its clip fills the two bars.
    Ref<Animator> ResultShowAnim;
    std::string LoseReason;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    /// A race driven in a car on test counts against its test drives; the last one gives the player's car back.
    void CountTestDrive();
    /// The side's score in percent of the target, its bar started.
    int Fill(int points, const Ref<Image>& bar, const Ref<Text>& percent);

    int playerScore = 0;
    int aiScore = 0;
};

/// "RaceEnd": a won race pays its mode's prize, once, and offers a video for a random multiple more; a lost race
/// shows the opponent's car, which rewarded videos unlock. Every so many plays a cached promotion covers the screen in
/// place of the banner and the interstitial. Its buttons lead to the menu, the garage with the opponent's car, the
/// free gift, more games and the feedback form.
class RaceEndPanel : public Component {
public:
    static void Describe(Type<RaceEndPanel>& type);

    static inline Ref<RaceEndPanel> instance;
    /// Raised at the start of each race, cleared when its prize is paid.
    static inline bool prizeOwed = false;

    int CoinsEarnedAmount() const { return coinsEarnedAmount; }
    void SetCoinsEarnedAmount(int coins);
    /// Always the opponent's car.
    static std::string CarToShow();

    void NextRace();
    void OpenHome() { NextRace(); }
    void OpenLevelSelect() { NextRace(); }
    void OpenMoreGames();
    void VehicleDriveNow();
    void GoToGarage();
    void OpenFreeGifts();
    void FeedbackButton();
    void WatchAdtoGetMoreCoins();
    void WatchAdToUnlockCar();
    void Pimo();
    void PimoClose();

    Event<> CoinsEarnedUpdated;
    int MultipliedCoinAmout = 0;
    int luckyCoinsEarned = 0;
    Ref<InstantiateVehicle> OpponentCarSpawner;
    Ref<Object> PimoPanel, FeedbackPanel;
    Ref<RawImage> pimoRawImage;
    Ref<Text> pimoButtonText;
    std::string pimoClickURL, pimoType;
    Ref<Object> LockedCarPanel, UnlockedCarPanel, DoubleCoinCollected, DoubleCoinCollectButton;
    LocalisableText CoinCollectedText;
    Ref<Text> CoinsEarnedText, NoOfVideos, DoubleCoinCollectedText;
    Ref<Image> VideoFillImage;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void ShowPromotionOrAds();
    void LoadPimo();
    void GiveMoreCoins();
    void UnlockCarbyAds();
    void ShowLosePanel();
    void LogUpsell(std::string_view action) const;
    void LogPromotion(std::string_view action, bool withDays) const;
    std::string AdsKey() const { return car._CarName + "_NoAdsWatched"; }

    int coinsEarnedAmount = 0;
    _DynamicCarProperties car;
};

/// The race mode's name and prize, each time it is shown, formatted by `TextFormat` ({0} name, {1} prize).
class ShowRaceModeInfo : public Component {
public:
    static void Describe(Type<ShowRaceModeInfo>& type);
    LocalisableText TextFormat;

private:
    void OnEnable() override;
};

/// Shows `WinObjects` after a won race and `LoseObjects` after a lost one, each time it is shown.
class EnableDisableBasedUponMultiplayerStatus : public Component {
public:
    static void Describe(Type<EnableDisableBasedUponMultiplayerStatus>& type);
    std::vector<Ref<Object>> WinObjects, LoseObjects;

private:
    void OnEnable() override;
};

/// A side's finish time in whole seconds (cut, not rounded), each time it is shown.
class ShowTimeInfo : public Component {
public:
    static void Describe(Type<ShowTimeInfo>& type);
    bool forPlayer = true;
    LocalisableText TextFormat;

private:
    void OnEnable() override;
};

/// A side's count of obeyed rules, each time it is shown.
class ShowRulesInfo : public Component {
public:
    static void Describe(Type<ShowRulesInfo>& type);
    bool forPlayer = true;
    LocalisableText TextFormat;

private:
    void OnEnable() override;
};

}  // namespace kerbside
