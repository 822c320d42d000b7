#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Button;
class Graphic;
class Image;
class ParticleSystem;
class Text;
class RewardBox;

/// The free-gift screen ("Rewards", on top of the menu, the end screen or the race end screen). While a gift is
/// available the player opens one of the shuffled boxes, each holding one of the reward amounts, times the level's
/// gift multiplier after a level; a rewarded video doubles the win. While none is, a countdown runs and a video,
/// once an interval, makes one available at once. The scene wires the buttons.
class RewardInterface : public Component {
public:
    static void Describe(Type<RewardInterface>& type);

    static inline Ref<RewardInterface> instance;
    /// The screen is open.
    static inline bool RewardsOpen = false;
    static constexpr std::string_view UnlockableKey = "isRewardsUnlockablebyVideo";

    void ShowRewardScreen(bool byVideo = false);
    void RewardBoxOpened(int coins, int boxNo);
    void WatchVideoToDoubleCoins();
    void GiveDoubleCoins();
    void WatchVideoToResetRewardTimer();
    void ResetRewardTimer();
    void Goback();
    void CloseRewardInterface();
    void CloseCoinsWonPanel();
    void NoInternetDone();

    /// 1 from the menu or in free drive; else the level's entry, or 1 when there is none.
    static float giftMultiplier();
    int CoinIncrementStep() const;
    static bool _isrewardavailable_byinterval();
    static bool _isrewardavailable_byvideo();
    /// Either.
    static bool IsRewardAvailable();
    /// The collect-now video may be used; true until it is, and again once a gift becomes available.
    static bool isRewardsUnlockablebyVideo();
    static void SetRewardsUnlockablebyVideo(bool unlockable);

    /// The amounts the boxes hold, shuffled at every box screen.
    std::vector<int> RewardCoins;
    std::vector<Ref<RewardBox>> Rboxes;
    /// The boxes' pictures by box position, while they can be opened and while they are shut.
    std::vector<Asset<Sprite>> enableSprites, disableSprites;
    /// The opened box's glyph, by box index.
    std::vector<std::string> wonImages;
    Ref<Object> congratsText, Title, TimeRemainingPanel, BoxesPanel, RewardScreenPanel, CoinsWonPanel, NoInternetPanel;
    Ref<Text> TimerText, BoxWon, CoinsWon, CoinsWonCaptionText, TotalCoinsDisplay;
    Ref<Object> CollectNowButton, DoubleItButton;
    /// The coin burst of a win; the wallet counts up while it emits.
    Ref<ParticleSystem> CoinAnimation;
    /// Covers what lies below when the screen is not a menu state.
    Ref<Object> overlayBackdrop;
    LocalisableText YouWonCoinsText, TotalCoinsWonText;
    int TotalRewardCoinsEarned = 0;
    int _coinsWon = 0;
    int _totalcoinsearned = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;

    Task ShowWhenInitialised();
    void ShuffleBoxes();
    void EnableBoxes(bool enable);
    void UpdateCoinsWonPanel(int won);
    Task CountUp(int from, int won);
    void PlayCoinBurst();
    void StopCoinBurst();

    TaskHandle countUp;
    /// A doubled or opened win is being paid: a second tap must not pay again.
    bool doubled = false;
};

/// One gift box: its amount, set by the screen, and its own number.
class RewardBox : public Component {
public:
    static void Describe(Type<RewardBox>& type);
    void Open();

    Ref<Button> BoxButton;
    /// Where the box's picture is drawn.
    Ref<Image> picture;
    int coins = 0;
    int index = 0;

private:
    void OnCreate() override;
};

}  // namespace kerbside
