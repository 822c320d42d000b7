#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Holds back the reward toast while an important lower notification plays, and lets the latest one through when it
/// has played. The panel's animation calls `LowerNotification`'s hooks.
class LowerNotificationSystem : public Component {
public:
    static void Describe(Type<LowerNotificationSystem>& type);

    static inline Ref<LowerNotificationSystem> instance;

    bool isImportantNotificationShowing = false;
    Event<> OnNotificationShown;

private:
    void OnCreate() override { instance = this; }
};

/// On the lower notification panel: the three hooks of its animation.
class LowerNotification : public Component {
public:
    static void Describe(Type<LowerNotification>& type);

    void NotificationShowing();
    void NotificationDone();
    void Reset();
};

/// On the centre notification panel: its animation hides it at its end.
class HideNotification : public Component {
public:
    static void Describe(Type<HideNotification>& type);

    void HideNotificationPanel() { Owner().SetActive(false); }
};

/// On the reward toast: its animation hides it at its end, through the HUD.
class RewardToast : public Component {
public:
    static void Describe(Type<RewardToast>& type);

    void HideReward();
};

}  // namespace kerbside
