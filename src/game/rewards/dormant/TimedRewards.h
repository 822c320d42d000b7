#pragma once

#include <vector>

#include "game/rewards/dormant/DailyRewards.h"
#include "game/rewards/dormant/DailyRewardsCore.h"

namespace kerbside {

class Button;
class Text;

/// The timed variant of the reward package: one of its rewards may be picked each period (an hour), counted from the
/// last pick, which "TimedRewardsTime" keeps. Its clock is the shared one of `DailyRewardsCore`. Like the calendar,
/// nothing of the game opens it; the list of older screens does.
class TimedRewards : public DailyRewardsCore {
public:
    static void Describe(Type<TimedRewards>& type);

    static inline Ref<TimedRewards> instance;
    /// Raised once when the period has run out.
    static inline Event<> onCanClaim;
    /// Raised with the index of the reward picked.
    static inline Event<int> onClaimPrize;
    static constexpr std::string_view TimeKey = "TimedRewardsTime";

    /// Picks reward `index` when one may be picked; else nothing.
    void ClaimReward(int index);
    /// Forgets the last pick: a reward may be picked at once.
    void Reset();
    const Reward* GetReward(int index) const;

    std::vector<Reward> rewards;
    float maxTime = 3600;  // s between two picks
    double timer = 0;      // s left until the next pick
    bool canClaim = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Task SetUp();
    void StoreBase();
};

/// One reward of the timed screen: a button that picks it.
class TimedRewardUI : public Component {
public:
    static void Describe(Type<TimedRewardUI>& type);
    void Claim();
    void Refresh(bool claimable);

    int index = 0;
    Ref<Text> textReward;
    Ref<Button> button;
};

/// The timed rewards' screen ("TimedRewards"): "Reward Ready!" and the rewards to pick from, or the time until the
/// next pick with the rewards shut; a pick pays and says what was won.
class TimedRewardsInterface : public Component {
public:
    static void Describe(Type<TimedRewardsInterface>& type);
    void CloseRewardPanel();

    Ref<Text> textInfo, rewardPanelText;
    Ref<Object> rewardPanel;
    std::vector<Ref<TimedRewardUI>> buttons;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void Claimed(int index);
    void Refresh();
};

}  // namespace kerbside
