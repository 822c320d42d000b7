#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

/// An instructor's tip where the car arrives: a happy instructor and the tip's text; once, with `DisableAfterUse`.
class NotificationCollider : public Component {
public:
    static void Describe(Type<NotificationCollider>& type);
    LocalisableText message;
    bool DisableAfterUse = false;
    std::string Message;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Tip(const Object& other);
};

/// Keep your distance, with a text set in the scene: every entry turns the instructor stern.
class ColliderGeneric : public Component {
public:
    static void Describe(Type<ColliderGeneric>& type);
    void DisableObj() { Owner().SetActive(false); }
    LocalisableText DistanceMessage;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// After a sign's stretch of road: leaving it without having broken the sign pays a road-sign point and removes
/// the zone. The sign's violation event calls `RoadSignNotFollowed`.
class RoadsignFollowDetect : public Component {
public:
    static void Describe(Type<RoadsignFollowDetect>& type);
    void RoadSignNotFollowed() { isRoadSignFollowed = false; }
    bool isRoadSignFollowed = true;
    LocalisableText NotificationMessage;

private:
    void OnTriggerExit(Collider& other) override;
};

/// Holds road signs that free drive goes without.
class freeDriveRoadsignsDisable : public Component {
public:
    static void Describe(Type<freeDriveRoadsignsDisable>&) {}

private:
    void OnStart() override;
};

/// Keeps a sign's stop collider at hand; no behaviour.
class SignManager : public Component {
public:
    static void Describe(Type<SignManager>& type);
    Ref<Object> stopCollider;
};

/// The academy map's road lines between level tiles, one per level; the tiles show each as their level unlocks.
class ActivateRoadLinesManager : public Component {
public:
    static void Describe(Type<ActivateRoadLinesManager>& type);
    static inline Ref<ActivateRoadLinesManager> instance;
    std::vector<Ref<Object>> roadLines;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace kerbside
