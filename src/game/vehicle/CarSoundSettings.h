#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;
class VehicleControl;

/// On a car's engine-sound object: routes the engine, gear and crash sources to the engine's mixer group, and gives
/// the car's controller this engine's speeds, ratios and pitch.
class CarSoundSettings : public Component {
public:
    static void Describe(Type<CarSoundSettings>& type);

    void SetUpAudioSources();
    void SetupParameters();

    Ref<VehicleControl> myCarControl;
    Ref<AudioSource> Idle;
    Ref<AudioSource> Low;
    Ref<AudioSource> High;
    Ref<AudioSource> Gear;
    Ref<AudioSource> Crash;
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    std::vector<float> Gears{-10, 9, 6, 4.5f, 3, 2.5f};
    float initialPitch = 1.2f;
    float ShiftTimeValue = 2;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Makes a lamp flash by itself while its object is active, as an indicator does.
class LampFlasher : public Component {
public:
    static void Describe(Type<LampFlasher>& type);

    float period = 0.5f;  ///< seconds lit, then as long dark

private:
    void OnEnable() override;
    void OnFrame() override;

    float since = 0;  ///< seconds since it was switched on
};

}  // namespace kerbside
