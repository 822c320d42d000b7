#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;
class EngineTone;

/// Makes the sound of a car's engine from what the car reports each frame: engine speed, road speed, the gas pedal,
/// gear changes and reversing. It plays through the AudioSource on its object (added if missing), whose volume,
/// mixer group and place apply as to any clip.
///
///     - name: EngineSound
///       AudioSource: {spatialBlend: 1, minDistance: 3, output: sounds/Mixer/Engine}
///       EngineSound: {cylinders: 4, idleRpm: 800}
class EngineSound : public Component {
public:
    static void Describe(Type<EngineSound>& type);

    EngineSound();
    ~EngineSound() override;

    float EngineRpm() const { return engineRpm; }
    void SetEngineRpm(float rpm) { engineRpm = rpm; }
    float CarSpeed() const { return carSpeed; }
    void SetCarSpeed(float metresPerSecond) { carSpeed = metresPerSecond; }
    bool GasPedalPressed() const { return gasPedalPressed; }
    void SetGasPedalPressed(bool pressed) { gasPedalPressed = pressed; }
    /// A gear change is under way while this is set; the moment it is set, the change is heard.
    bool IsShifting() const { return shifting; }
    void SetShifting(bool changing);
    bool IsReversing() const { return reversing; }
    void SetReversing(bool backwards) { reversing = backwards; }

    float MaxEngineRpm() const { return maxEngineRpm; }
    void SetMaxEngineRpm(float rpm) { maxEngineRpm = rpm; }
    float MaxCarSpeed() const { return maxCarSpeed; }
    void SetMaxCarSpeed(float metresPerSecond) { maxCarSpeed = metresPerSecond; }
    bool UseReverseGear() const { return useReverseGear; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    int cylinders = 4;
    float idleRpm = 800;  ///< the least it sounds at, whatever the feed says
    float maxEngineRpm = 7000;
    float maxCarSpeed = 50;  ///< metres a second; the reverse whine reaches its top here
    bool useReverseGear = true;

    float engineRpm = 0;
    float carSpeed = 0;  ///< metres a second
    bool gasPedalPressed = false;
    bool shifting = false;
    bool reversing = false;

    std::shared_ptr<EngineTone> tone;
};

}  // namespace kerbside
