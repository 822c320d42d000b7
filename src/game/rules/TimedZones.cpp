/*
 * Charges a car that stays in a zone for too long. The three zones share one pattern: a start flag
 * lets OnFrame add up frame time, the contact step compares the sum with waitTime, isTriggered
 * limits the overstay charge to one per visit, and exit resets all three values. They differ in
 * what starts the clock: a call to StartTimer, the first contact step or the entry itself.
 */
#include "game/rules/TimedZones.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/RuleSteps.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LoadingZone::Describe(Type<LoadingZone>& type) {
    type.Field("reason", &LoadingZone::reason)
        .Field("TimerPanel", &LoadingZone::TimerPanel)
        .Field("timeRemaining", &LoadingZone::timeRemaining)
        .Field("timeRingFill", &LoadingZone::timeRingFill)
        .Method("StartTimer", &LoadingZone::StartTimer);
}

void LoadingZone::OnStart() {
    // Replaces the default from the header, so the loading time is set by the game constants and
    // not per zone.
    waitTime = VeskGameConstants::LoadingZoneDuration();
    if (const Ref<Animator> animator = Owner().Get<Animator>()) animator->SetEnabled(false);
    if (TimerPanel) TimerPanel->SetActive(false);
}

// Leaves timer as it is, so a second call during a visit does not restart the countdown.
void LoadingZone::StartTimer() {
    startTimer = true;
    if (TimerPanel) TimerPanel->SetActive(true);
}

void LoadingZone::OnFrame() {
    if (startTimer) timer += Time::Delta();
}

void LoadingZone::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (timer > waitTime && !isTriggered) {
        if (TimerPanel) TimerPanel->SetActive(false);
        isTriggered = true;
        const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
        RuleSteps::Penalty(penalty);
        RuleSteps::NotifyPenalty(penalty, reason);
        return;
    }
    // The cast drops the fraction: with 5 s allowed and 3.2 s gone, 1.8 s remain, the text shows 1
    // and the ring is filled to 0.36.
    if (timeRemaining) timeRemaining->SetText(std::to_string(static_cast<int>(waitTime - timer)));
    // A loading time of zero would divide by zero, so the ring is left alone then.
    if (timeRingFill && waitTime > 0) timeRingFill->SetFillAmount((waitTime - timer) / waitTime);
}

void LoadingZone::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    timer = 0;
    startTimer = isTriggered = false;
    if (TimerPanel) TimerPanel->SetActive(false);
}

void NoZoneTrigger::Describe(Type<NoZoneTrigger>& type) {
    type.Field("waitTime", &NoZoneTrigger::waitTime).Field("reason", &NoZoneTrigger::reason);
}

// Shared by entry and overstay, so one long visit warns twice.
void NoZoneTrigger::Warn() {
    // Written straight to the balance, without the wallet; with the zero penalty it stays as it is.
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    Prefs::SetInt(VeskGameConstants::KEY_COINBALANCE, ScoreManager::GetCoinBalance() - penalty);
    RuleSteps::NotifyPenalty(penalty, reason);
}

void NoZoneTrigger::OnFrame() {
    if (startTimer) timer += Time::Delta();
}

void NoZoneTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Car")) Warn();
}

void NoZoneTrigger::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    startTimer = true;
    // The wait must be exceeded: at exactly 2 s nothing happens yet. The entry warning does not
    // set isTriggered, which leaves this second one open.
    if (timer <= waitTime || isTriggered) return;
    isTriggered = true;
    Warn();
}

void NoZoneTrigger::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    timer = 0;
    startTimer = isTriggered = false;
}

void EmergencySignal::Describe(Type<EmergencySignal>& type) {
    type.Field("waitTime", &EmergencySignal::waitTime).Field("Reason", &EmergencySignal::Reason);
}

void EmergencySignal::OnFrame() {
    if (startTimer) timer += Time::Delta();
}

void EmergencySignal::OnTriggerEnter(Collider& other) {
    // Entry only starts the clock; nothing is charged until the wait is over.
    if (other.HasTag("Car")) startTimer = true;
}

void EmergencySignal::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car") || waitTime >= timer || isTriggered) return;
    isTriggered = true;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    RuleSteps::NotifyPenalty(penalty, Reason.GetValue());
}

void EmergencySignal::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    // Time does not add up across visits: 1.5 s inside, a short exit and another 1.5 s stay below
    // the 2 s limit.
    timer = 0;
    startTimer = isTriggered = false;
}

}  // namespace kerbside
