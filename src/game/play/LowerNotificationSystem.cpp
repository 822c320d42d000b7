/*
 * Links animation hooks on the notification panels to a shared gate and to the HUD. The lower
 * panel's animation raises the gate's flag when it begins and clears it when done, and the gate
 * then raises its event for whoever waits. Without a gate both hooks do nothing.
 */
#include "game/play/LowerNotificationSystem.h"

#include "engine/scene/Type.h"
#include "game/play/UIManager.h"

namespace kerbside {

void LowerNotificationSystem::Describe(Type<LowerNotificationSystem>& type) {
    type.Field("OnNotificationShown", &LowerNotificationSystem::OnNotificationShown);
}

void LowerNotification::Describe(Type<LowerNotification>& type) {
    type.Method("NotificationShowing", &LowerNotification::NotificationShowing)
        .Method("NotificationDone", &LowerNotification::NotificationDone)
        .Method("Reset", &LowerNotification::Reset);
}

void LowerNotification::NotificationShowing() {
    if (LowerNotificationSystem::instance) LowerNotificationSystem::instance->isImportantNotificationShowing = true;
}

void LowerNotification::NotificationDone() {
    const Ref<LowerNotificationSystem>& gate = LowerNotificationSystem::instance;
    if (!gate) return;
    // Cleared before the event is raised, so a listener that checks the flag finds the gate open.
    gate->isImportantNotificationShowing = false;
    gate->OnNotificationShown();
}

void LowerNotification::Reset() { Owner().SetActive(false); }

void HideNotification::Describe(Type<HideNotification>& type) {
    type.Method("HideNotificationPanel", &HideNotification::HideNotificationPanel);
}

void RewardToast::Describe(Type<RewardToast>& type) { type.Method("HideReward", &RewardToast::HideReward); }

// Goes through the HUD when there is one; otherwise the toast switches itself off, so it does not
// stay on screen.
void RewardToast::HideReward() {
    if (UIManager::ui)
        UIManager::ui->HideReward();
    else
        Owner().SetActive(false);
}

}  // namespace kerbside
