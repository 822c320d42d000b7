/*
 * Speaks to the player where the car arrives at or leaves a marked spot: a plain tip, a distance
 * warning with a penalty, or points for a sign that was followed. These components react only to
 * objects tagged as the car and pass the result on through RuleSteps. The others hold references
 * for the scene, or switch their object off in free drive.
 */
#include "game/rules/Tips.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Type.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void NotificationCollider::Describe(Type<NotificationCollider>& type) {
    type.Field("message", &NotificationCollider::message)
        .Field("DisableAfterUse", &NotificationCollider::DisableAfterUse);
}

void NotificationCollider::OnCreate() {
    message.SetIsLocalised(true);
    // The text is resolved once, after the localised flag is set, and Tip shows this stored copy.
    Message = message.GetValue();
}

void NotificationCollider::OnTriggerEnter(Collider& other) { Tip(other.Owner()); }

void NotificationCollider::OnCollisionEnter(const Collision& collision) {
    if (collision.object) Tip(*collision.object);
}

void NotificationCollider::Tip(const Object& other) {
    // Tests the raw data of the message, not the resolved copy, so a tip left blank in the scene
    // stays silent.
    if (!other.HasTag("Car") || message.Data().empty()) return;
    RuleSteps::Mood("Happy");
    RuleSteps::Tell(Message);
    // Only the collider goes off; the object and whatever else it carries stay active.
    if (DisableAfterUse)
        if (const Ref<Collider> own = Owner().Get<Collider>()) own->SetEnabled(false);
}

void ColliderGeneric::Describe(Type<ColliderGeneric>& type) {
    type.Field("DistanceMessage", &ColliderGeneric::DistanceMessage).Method("DisableObj", &ColliderGeneric::DisableObj);
}

// Keeps no latch, so driving in three times charges three times.
void ColliderGeneric::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    RuleSteps::NotifyPenalty(penalty, ToUpper(DistanceMessage.GetValue()));
}

void RoadsignFollowDetect::Describe(Type<RoadsignFollowDetect>& type) {
    type.Field("isRoadSignFollowed", &RoadsignFollowDetect::isRoadSignFollowed)
        .Field("NotificationMessage", &RoadsignFollowDetect::NotificationMessage)
        .Method("RoadSignNotFollowed", &RoadsignFollowDetect::RoadSignNotFollowed);
}

void RoadsignFollowDetect::OnTriggerExit(Collider& other) {
    // RoadSignNotFollowed has to be called before the car leaves; once the flag is false, nothing
    // here sets it back.
    if (!other.HasTag("Car") || !isRoadSignFollowed) return;
    RuleSteps::Points(VeskGameConstants::RoadSignsPoints());
    // The points above are paid without a HUD too; only the message needs one.
    if (RuleSteps::Hud()) RuleSteps::Tell(ToUpper(NotificationMessage.GetValue()));
    // Switching the zone off keeps a second pass from paying again.
    Owner().SetActive(false);
}

void freeDriveRoadsignsDisable::OnStart() {
    if (RuleSteps::FreeDrive()) Owner().SetActive(false);
}

void SignManager::Describe(Type<SignManager>& type) { type.Field("stopCollider", &SignManager::stopCollider); }

void ActivateRoadLinesManager::Describe(Type<ActivateRoadLinesManager>& type) {
    type.Field("roadLines", &ActivateRoadLinesManager::roadLines);
}

}  // namespace kerbside
