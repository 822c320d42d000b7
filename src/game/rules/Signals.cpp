/*
 * Judges cars at traffic lights, runs the lamps, and shows the red-light popup. The classes do not
 * call one another: the lamp cycle only sets animator triggers, while the judge goes by its own
 * signalType, which no code here changes. The SignalDone event and the methods named in the
 * Describe functions are the points where a scene can join them. Detectors work in pairs, with one
 * writing the isRed flag of the other.
 */
#include "game/rules/Signals.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RoadDialog.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void TrafficSignalTrigger::Describe(Type<TrafficSignalTrigger>& type) {
    type.Field("SignalMessage", &TrafficSignalTrigger::SignalMessage)
        .Field("signalType", &TrafficSignalTrigger::signalType)
        .Field("SignalDone", &TrafficSignalTrigger::SignalDone)
        .Field("TriggerStartTime", &TrafficSignalTrigger::TriggerStartTime)
        .Method("SetSignalDoneTime", &TrafficSignalTrigger::SetSignalDoneTime);
}

// Dates the last judgement back by a whole interval so that the judge is ready at once. With an
// interval of 10 s and creation at 3 s it stores -7, and 3 - (-7) = 10 is no longer below 10. The
// message text is also fetched here, once, so later notices repeat this copy.
void TrafficSignalTrigger::OnCreate() {
    signalMessage = SignalMessage.GetValue();
    TriggerStartTime = Time::Now() - ActivateAfterInterval();
}

void TrafficSignalTrigger::SetSignalDoneTime() { TriggerStartTime = Time::Now(); }

float TrafficSignalTrigger::ActivateAfterInterval() const { return VeskGameConstants::TrafficSignalActivateTime; }

// For unit vectors a product above 0.8 means the car heads within about 37 degrees of the right
// axis; a car driving the opposite way gives about -1. The heading is that of the hub's car, not
// of the collider that entered.
bool TrafficSignalTrigger::isCarEnteringFromRightSide() const {
    GamePlayManager* hub = RuleSteps::Hub();
    return hub && hub->myCar && Dot(hub->myCar->Owner().Forward(), Owner().Right()) > 0.8f;
}

void TrafficSignalTrigger::OnTriggerEnter(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!hub || !hub->myCar) return;
    if (Time::Now() - TriggerStartTime < ActivateAfterInterval() || !RuleSteps::CarAbove(other) || !other.HasTag("Car"))
        return;
    if (!isCarEnteringFromRightSide()) return;
    // Only a judged entry restarts the interval, as a car from another direction has already
    // returned above. Further colliders of the same car that enter within the interval are then
    // ignored.
    TriggerStartTime = Time::Now();
    // Listeners are told for every colour, before any coins or points move.
    SignalDone();
    switch (signalType) {
        case SignalLight::RED: {
            const int penalty = VeskGameConstants::TrafficSignalsCoinsPenalty();
            RuleSteps::Penalty(penalty);
            RuleSteps::Count();
            RuleSteps::NotifyPenalty(penalty, signalMessage);
            break;
        }
        // Yellow brings points alone: no coins, no counted rule and no notice.
        case SignalLight::YELLOW: RuleSteps::Points(VeskGameConstants::TrafficSignalPoints()); break;
        case SignalLight::GREEN: {
            const int reward = VeskGameConstants::TrafficSignalsCoinsReward();
            RuleSteps::Pay(reward);
            RuleSteps::Points(VeskGameConstants::TrafficSignalPoints());
            RuleSteps::Total(reward);
            RuleSteps::NotifyReward(reward, signalMessage);
            break;
        }
    }
}

void TrafficDetector::Describe(Type<TrafficDetector>& type) {
    type.Field("detect", &TrafficDetector::detect)
        .Field("detector", &TrafficDetector::detector)
        .Field("isRed", &TrafficDetector::isRed)
        .Field("reason", &TrafficDetector::reason);
}

void TrafficDetector::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // Marking needs no red light test here: a marking detector flags its partner on each entry of
    // a car. The partner is searched from the linked object up through its parents.
    if (detect && detector)
        if (const Ref<TrafficDetector> partner = detector->GetInParents<TrafficDetector>()) partner->isRed = true;
    // The marking detector stops here even if its own isRed is set, so only the partner charges. A
    // car that reaches the partner first finds isRed still false and pays nothing.
    if (!isRed || detect) return;
    const int penalty = VeskGameConstants::TrafficSignalsCoinsPenalty();
    RuleSteps::Charge(penalty);
    RuleSteps::Count();
    RuleSteps::NotifyPenalty(penalty, reason);
    RuleSteps::MarkIgnored(1);
}

void TrafficSignal::Describe(Type<TrafficSignal>& type) {
    type.Field("RedLightTime", &TrafficSignal::RedLightTime)
        .Field("YellowLightTime", &TrafficSignal::YellowLightTime)
        .Field("GreenLightTime", &TrafficSignal::GreenLightTime)
        .Method("StartSignal", &TrafficSignal::StartSignal);
}

void TrafficSignal::StartSignal() { Start(Cycle()); }

Task TrafficSignal::Cycle() {
    // Red is not triggered at the start, so the animator has to stand at red already. With the
    // default times yellow comes at 10 s, green at 12 s and red again at 22 s. Without an animator
    // the waits still run.
    const Ref<Animator> animator = Owner().Get<Animator>();
    co_await Seconds(RedLightTime);
    if (animator) animator->SetTrigger("Yellow");
    co_await Seconds(YellowLightTime);
    if (animator) animator->SetTrigger("Green");
    co_await Seconds(GreenLightTime);
    if (animator) animator->SetTrigger("Red");
}

void ShowPhotoEnforcedPopup::Describe(Type<ShowPhotoEnforcedPopup>& type) {
    type.Field("SpeedCam", &ShowPhotoEnforcedPopup::SpeedCam)
        .Field("delay", &ShowPhotoEnforcedPopup::delay)
        .Method("ScreenshotEffect", &ShowPhotoEnforcedPopup::ScreenshotEffect)
        .Method("ShowPopUp", &ShowPhotoEnforcedPopup::ShowPopUp);
}

void ShowPhotoEnforcedPopup::OnStart() {
    if (SpeedCam) SpeedCam->SetActive(false);
}

void ShowPhotoEnforcedPopup::ScreenshotEffect() {
    Delay("ShowPopUp", delay, [this] { ShowPopUp(); });
}

void ShowPhotoEnforcedPopup::ShowPopUp() {
    if (SpeedCam) SpeedCam->SetActive(true);
    Time::SetScale(0);
    // Drops delayed calls that are still waiting, such as another ShowPopUp from a repeated
    // ScreenshotEffect.
    CancelAllDelayed();
    // Both callbacks lead to Resume, because the game stays frozen at time scale 0 until one of
    // them runs.
    dialog = RoadDialog::Show(
        "PhotoEnforcedPopup_Signal", "RED SIGNAL BROKEN", [this] { Resume(); }, [this] { Resume(); });
}

void ShowPhotoEnforcedPopup::Resume() {
    Time::SetScale(1);
    if (SpeedCam) SpeedCam->SetActive(false);
}

}  // namespace kerbside
