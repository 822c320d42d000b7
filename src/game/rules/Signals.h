#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class DialogInstance;

enum class SignalLight { RED, YELLOW, GREEN };

/// Judges a car that drives in along the judge's right axis as its light stands: red counts a broken rule, yellow
/// pays a point, green pays coins and a point. After judging it stays deaf for the signal interval.
class TrafficSignalTrigger : public Component {
public:
    static void Describe(Type<TrafficSignalTrigger>& type);

    /// Makes the judge deaf from now.
    void SetSignalDoneTime();
    /// s of game time the judge stays deaf after judging.
    float ActivateAfterInterval() const;
    bool isCarEnteringFromRightSide() const;

    LocalisableText SignalMessage;
    SignalLight signalType = SignalLight::RED;
    Event<> SignalDone;
    float TriggerStartTime = 0;  // s of game time

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    std::string signalMessage;
};

/// One of a pair of red-light detectors: the marking one (`detect`) marks its partner, which then counts a broken
/// rule on every entry until its object is switched off and on.
class TrafficDetector : public Component {
public:
    static void Describe(Type<TrafficDetector>& type);
    bool detect = false;
    Ref<Object> detector;
    bool isRed = false;
    std::string reason = "Don't break the traffic signal!";

private:
    void OnEnable() override { isRed = false; }
    void OnTriggerEnter(Collider& other) override;
};

/// A traffic light's lamp cycle: red, yellow, green, and back to red, on its animator's triggers.
class TrafficSignal : public Component {
public:
    static void Describe(Type<TrafficSignal>& type);

    /// Runs one cycle.
    void StartSignal();

    float RedLightTime = 10;    // s
    float YellowLightTime = 2;  // s
    float GreenLightTime = 10;  // s

private:
    Task Cycle();
};

/// A red-light camera: the snapshot view and a frozen game with a popup, a moment after the scene calls it.
class ShowPhotoEnforcedPopup : public Component {
public:
    static void Describe(Type<ShowPhotoEnforcedPopup>& type);

    void ScreenshotEffect();
    void ShowPopUp();

    Ref<Object> SpeedCam;
    float delay = 1;  // s of game time
    Ref<DialogInstance> dialog;

private:
    void OnStart() override;
    void Resume();
};

/// Marks a signalled junction; it has no behaviour.
class TrafficContrll : public Component {
public:
    static void Describe(Type<TrafficContrll>&) {}
};

}  // namespace kerbside
