/*
 * Catches a speeding car with a camera popup and books the penalty only when the player confirms
 * it. An entry above the limit slows the game, then a delayed ScreenshotEffect shows the camera
 * object and freezes time. Confirmed charges, counts and notifies before it lets time run again,
 * while the dialog's other callback only restores time. A car within the limit is remembered in
 * isSpeedMaintained and gets the followed message on leaving.
 */
#include "game/rules/SpeedCamera.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RoadDialog.h"
#include "game/rules/RuleSteps.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void PhotoEnforced_Trigger::Describe(Type<PhotoEnforced_Trigger>& type) {
    type.Field("allowedSpeedLimit", &PhotoEnforced_Trigger::allowedSpeedLimit)
        .Field("SlowTimeScale", &PhotoEnforced_Trigger::SlowTimeScale)
        .Field("Capturedelay", &PhotoEnforced_Trigger::Capturedelay)
        .Field("SpeedCam", &PhotoEnforced_Trigger::SpeedCam)
        .Field("ReasonMessage", &PhotoEnforced_Trigger::ReasonMessage)
        .Field("FollowedMessage", &PhotoEnforced_Trigger::FollowedMessage)
        .Field("isSpeedMaintained", &PhotoEnforced_Trigger::isSpeedMaintained)
        .Method("ScreenshotEffect", &PhotoEnforced_Trigger::ScreenshotEffect);
}

void PhotoEnforced_Trigger::OnStart() {
    if (SpeedCam) SpeedCam->SetActive(false);
}

void PhotoEnforced_Trigger::OnTriggerEnter(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!hub || !hub->myCar || !other.HasTag("Car")) return;
    // The limit itself is still allowed: with a limit of 40, a speed of 40 passes and 40.1 is
    // caught.
    if (hub->myCar->speed > static_cast<float>(allowedSpeedLimit)) {
        Time::SetScale(SlowTimeScale);
        // The delay counts game time, which has just been slowed: at a time scale of 0.1, a delay
        // of 0.2 s lasts about 2 s for the player.
        Delay("ScreenshotEffect", Capturedelay, [this] { ScreenshotEffect(); });
    } else {
        isSpeedMaintained = true;
    }
}

void PhotoEnforced_Trigger::OnTriggerExit(Collider&) {
    if (isSpeedMaintained && RuleSteps::Hud()) RuleSteps::Tell(ToUpper(FollowedMessage.GetValue()));
}

void PhotoEnforced_Trigger::ScreenshotEffect() {
    if (SpeedCam) SpeedCam->SetActive(true);
    Time::SetScale(0);
    GamePlayManager* hub = RuleSteps::Hub();
    // Read at the moment of capture, so the popup can show another speed than the one judged on
    // entry. It is rounded to a whole number, 47.6 becoming 48, and is 0 when there is no car.
    const float speed = hub && hub->myCar ? hub->myCar->speed : 0.f;
    const std::string text = fmt::format("CLOCKED IN AT: {} MPH", RoundToInt(speed));
    dialog = RoadDialog::Show(
        "PhotoEnforcedPopup", text, [this] { Confirmed(); }, [] { Time::SetScale(1); });
}

void PhotoEnforced_Trigger::Confirmed() {
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    // Together with the Deduct below this moves the same amounts as RuleSteps::Penalty, so calling
    // that as well would book the fine twice.
    RuleSteps::Charge(penalty);
    RuleSteps::Count();
    RuleSteps::NotifyPenalty(penalty, ToUpper(ReasonMessage.GetValue()));
    RuleSteps::MarkIgnored(1);
    RuleSteps::Deduct(penalty);
    Time::SetScale(1);
    // One event name goes out in three calls, each with its own parameter; only the last passes
    // true as its final argument.
    VeskFirebaseHelper::LogFireBaseEvent("speed_limit_violation_popup_shown", "content_name",
                                         VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent("speed_limit_violation_popup_shown", "level",
                                         VeskGameConstants::CurrentLevelNumber(), false);
    VeskFirebaseHelper::LogFireBaseEvent("speed_limit_violation_popup_shown", "Action", "continue", true);
}

}  // namespace kerbside
