#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class GameEvent;
class Image;
class Text;

/// A panel that shows the current goal event of its kind: its goal and reward, its progress and time left, a claim
/// button once it is met and a skip button while it runs, and between two events a countdown with a preview of the
/// next. It needs the switched-on `GameEventsManager`; without one, or with no event, it stays idle.
class GameEventButton : public Component {
public:
    static void Describe(Type<GameEventButton>& type);

    virtual void Initialise();
    void UpdateProgress();
    void UpdateButtons();
    virtual void UpdateEventDisplay();
    /// The event's picture is left as the scene drew it.
    virtual void UpdateImages() {}
    void ClaimEventReward();
    virtual void SwitchToNextEvent();

    Ref<Image> EventImage, EventProgressbar;
    Ref<Button> ClaimButton, SkipButton;
    Ref<Text> EventName, Content, EventCountDownTimer, DelayCountDownTimer;
    Ref<Object> EventCounterPanel, DelayCounterPanel, ProgressBarPanel;
    DateTime NextEventStartTime;  // UTC
    bool isEventRewardClaimed = false;

protected:
    virtual GameEvent* Current() const = 0;
    virtual GameEvent* Next() const = 0;
    virtual void SelectNext() = 0;
    virtual std::string GoalText(const GameEvent& event, bool preview) const;
    virtual TimeSpan Pause() const { return {}; }
    void Idle();
    void FinishInitialise();

    GameEvent* _event = nullptr;

private:
    void OnStart() override;
};

class HourlyGameEventButton : public GameEventButton {
public:
    static void Describe(Type<HourlyGameEventButton>& type);
    void Initialise() override;

protected:
    GameEvent* Current() const override;
    GameEvent* Next() const override;
    void SelectNext() override;
    TimeSpan Pause() const override;
};

class DailyGameEventButton : public GameEventButton {
public:
    static void Describe(Type<DailyGameEventButton>& type);
    void Initialise() override;

protected:
    GameEvent* Current() const override;
    GameEvent* Next() const override;
    void SelectNext() override;
    std::string GoalText(const GameEvent& event, bool preview) const override;
};

}  // namespace kerbside
