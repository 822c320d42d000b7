#pragma once

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class DialogInstance;

/// A speed camera. A car entering faster than `allowedSpeedLimit` slows the game to `SlowTimeScale`; after
/// `Capturedelay` seconds of that slowed clock the snapshot view comes on, the game freezes and a popup gives the
/// clocked speed. Confirming it counts the broken rule and lets the game run again.
class PhotoEnforced_Trigger : public Component {
public:
    static void Describe(Type<PhotoEnforced_Trigger>& type);

    /// Takes the snapshot and shows the clocked speed.
    void ScreenshotEffect();

    int allowedSpeedLimit = 0;  // speed units
    float SlowTimeScale = 0.2f;
    float Capturedelay = 0;  // s of game time
    Ref<Object> SpeedCam;
    LocalisableText ReasonMessage;
    LocalisableText FollowedMessage;
    bool isSpeedMaintained = false;
    Ref<DialogInstance> dialog;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Confirmed();
};

}  // namespace kerbside
