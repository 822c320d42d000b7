#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class Animator;
class AudioSource;
class Image;
class Text;

/// An indicator button of the HUD. A tap switches its side on, and the other side off, for at most 4 s; a tap on a
/// lit side switches its lamps off at once, while the tick runs on to the 4 s stop.
class Blinkers : public Component {
public:
    enum class BlinkerType { Left = 0, Right = 1 };

    static void Describe(Type<Blinkers>& type);

    void StartBlinker();
    void StopBlinker();

    BlinkerType myType = BlinkerType::Left;
    Ref<Blinkers> otherBlinker;
    Ref<Object> myChild;  ///< the lit image, also the button's first child
};

/// The first-play hint on the pedal buttons: until the HUD has started once, the accelerator pulses and the brake
/// hides.
class DrivingButtons : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<DrivingButtons>& type);

    void OnPointerDown(PointerData&) override { isDown(); }
    void OnPointerUp(PointerData&) override { isUp(); }
    void isDown();
    void isUp();

    bool isPressed = false;
    bool isAcce = false;
    bool isBrake = false;
    bool blinked = false;

private:
    void OnStart() override;
    void Settle();
};

/// Shows the brake button that suits the transmission: a plain brake with manual gears, a brake that also reverses
/// with automatic ones.
class BrakeButtonStatus : public Component {
public:
    static void Describe(Type<BrakeButtonStatus>& type);

    static inline Ref<BrakeButtonStatus> instance;

    void ChangeButtonState();

    Ref<Object> brakeReverse;
    Ref<Object> brake;
    Event<> UpdateBrakeButton;

private:
    void OnStart() override;
};

/// A read-out of the car it sits on: speed, gear and a tachometer needle, and the boost reserve.
class VehicleGUI : public Component {
public:
    static void Describe(Type<VehicleGUI>& type);

    Ref<Image> tachometerNeedle;
    Ref<Image> barShiftGUI;
    Ref<Text> speedText;
    Ref<Text> GearText;
    int gearst = 0;
    float thisAngle = -150;  ///< degrees

private:
    void OnFrame() override;
};

/// Sets every sound source on its object to the engine volume of the settings.
class ControlEngineVolume : public Component {
public:
    static void Describe(Type<ControlEngineVolume>& type);

    void UpdateVolume();

private:
    void OnCreate() override { UpdateVolume(); }
};

/// Walks its object with the arrow keys, relative to the camera or the world.
class PlayerMove : public Component {
public:
    static void Describe(Type<PlayerMove>& type);

    float speed = 5;  ///< metres a second
    bool worldDirection = false;
    bool rotatePlayer = true;
    Event<> spaceAction;
    Event<> enterAction;

private:
    void OnFrame() override;
};

}  // namespace kerbside
