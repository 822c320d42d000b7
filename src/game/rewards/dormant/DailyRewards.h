#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/rewards/dormant/DailyRewardsCore.h"

namespace kerbside {

class Button;
class Graphic;
class Image;
class Text;

/// One reward of the daily calendar: a unit such as "coins", an amount and its picture.
struct Reward {
    static void Describe(Type<Reward>& type);
    std::string unit;
    int reward = 0;
    Asset<Sprite> sprite;
};

/// The daily calendar's rule: one reward a day, the next one a day after the last claim, the last one again once
/// all are claimed. Its clock is the shared one of `DailyRewardsCore`. It keeps "LastReward" and "LastRewardTime",
/// the latter shared with the free gift.
class DailyRewards : public DailyRewardsCore {
public:
    static void Describe(Type<DailyRewards>& type);

    static inline Ref<DailyRewards> instance;
    static inline Event<int> onClaimPrize;

    void CheckRewards();
    void ClaimPrize();
    /// The reward of a day counted from 1, or none.
    const Reward* GetReward(int day) const;
    void Reset();

    std::vector<Reward> rewards;
    int availableReward = 0;  ///< the day that may be claimed, from 1; 0 for none
    int lastReward = 0;
    DateTime lastRewardTime;

private:
    void OnCreate() override;
    void OnStart() override;
    Task SetUp();
};

/// One day's cell of the calendar.
class DailyRewardUI : public Component {
public:
    static void Describe(Type<DailyRewardUI>& type);
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    void Refresh();

    Ref<Text> textDay, textReward;
    Ref<Graphic> imageRewardBackground;
    /// Shows the day's reward picture.
    Ref<Image> imageReward;
    Reward reward;
    Color colorClaim, colorUnclaimed;
    int day = 0;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
};

/// The thirty-day calendar ("DailyReward"): one cell a day, the claim button on the day that may be claimed, a
/// countdown otherwise, and the won reward. The game leaves it closed: it shows only when opened from the free gift
/// after the first play day, which nothing does; the list of older screens opens it for testing.
class DailyRewardsInterface : public Component {
public:
    static void Describe(Type<DailyRewardsInterface>& type);
    static constexpr int Days = 30;
    /// Opened from the list of older screens: shown whatever the play day.
    static inline bool openedForTesting = false;

    void UpdateUI();
    /// The claim button's: claims the day that is due, if any.
    void ClaimPrize();
    /// The debug panel's: forget the claims, or move the calendar's clock on.
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();
    void CloseDailyRewards();
    void CloseRewardPanel();
    /// The day's reward text, "coins:100" or "car:name"; the scene's list when it has one.
    std::string DayReward(int day) const;

    Ref<Object> canvas, rewardPanel, claimButton, debugPanel;
    /// Shows the debug panel, for the development scene.
    bool isDebug = false;
    /// Opened from the free gift: the claim button sits on the day it claims.
    bool anchorOneStepBack = false;
    Ref<Text> textTimeDue, rewardPanelText;
    Ref<Image> rewardPanelImage;
    std::vector<Ref<DailyRewardUI>> cells;
    std::vector<Ref<Object>> collectedButtons, panels;
    std::vector<Ref<Text>> rewardValues;
    std::vector<std::string> rewardStrings;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void Claimed(int day);
    void Pay(int day);
    bool Shown() const;
    void PlaceClaimOnToday();
};

}  // namespace kerbside
