#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Image;
class Text;

/// A loading bay the car may stand in only for the loading time once the scene has started its timer; the panel
/// counts the seconds down on a ring. Overstaying counts as a broken rule, once per visit.
class LoadingZone : public Component {
public:
    static void Describe(Type<LoadingZone>& type);
    void StartTimer();

    float waitTime = 5;  // s
    std::string reason = "Loading Zone!";
    bool startTimer = false;
    bool isTriggered = false;
    float timer = 0;  // s
    Ref<Object> TimerPanel;
    Ref<Text> timeRemaining;
    Ref<Image> timeRingFill;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keep your distance: entering, and again after two seconds inside, turns the instructor stern.
class NoZoneTrigger : public Component {
public:
    static void Describe(Type<NoZoneTrigger>& type);
    float waitTime = 2;  // s
    bool startTimer = false, isTriggered = false;
    float timer = 0;  // s
    std::string reason = "MAINTAIN DISTANCE FROM THE Truck!";

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Warn();
};

/// Behind an emergency vehicle: staying over two seconds turns the instructor stern, once per visit.
class EmergencySignal : public Component {
public:
    static void Describe(Type<EmergencySignal>& type);
    float waitTime = 2;  // s
    bool startTimer = false, isTriggered = false;
    float timer = 0;  // s
    LocalisableText Reason;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
