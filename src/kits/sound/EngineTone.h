#pragma once

#include <cstdint>

#include "engine/audio/SoundGenerator.h"

namespace kerbside {

/// What the engine is doing, as the tone hears it. Changes glide, so that the tone never jumps.
struct EngineState {
    float rpm = 800;       ///< crankshaft turns a minute
    float load = 0;        ///< 0 coasting .. 1 full throttle
    float redline = 7000;  ///< rpm at which the tone is at its brightest
    float whine = 0;       ///< 0..1: the gearbox's whine in reverse
    float whineRpm = 0;    ///< rpm-like rate of the whine, following the wheels
};

/// A four-stroke engine's sound, made as it plays: the firing frequency (rpm / 60 x cylinders / 2) and its harmonics,
/// with combustion noise pulsing in time with them, blended between a dark coasting timbre and a fuller one under
/// load. Upper harmonics roll off and a low-pass keeps it rounded at high revs, so it hums rather than buzzes.
class EngineTone : public SoundGenerator {
public:
    explicit EngineTone(int cylinders = 4, uint32_t seed = 1);

    /// The state to glide towards.
    void Follow(const EngineState& target) { wanted = target; }
    /// A short dull knock and a moment's loss of drive, as when the clutch goes in.
    void Shift() { shiftAge = 0; }
    const EngineState& Now() const { return now; }

    void Generate(std::span<float> samples, int sampleRate) override;

private:
    static float Noise(uint32_t& state);
    float Sample(float rate);

    int cylinders;
    EngineState wanted;
    EngineState now;
    double phase = 0;         ///< in firing periods; wraps every two, for the half-order beat
    double whinePhase = 0;    ///< 0..1
    float shiftAge = 1e9f;    ///< seconds since the last shift
    float noiseLow = 0;       ///< low-passed noise
    float shiftLow = 0;       ///< low-passed noise of the shift knock
    float outputLow[2] = {};  ///< the final low-pass's two stages
    uint32_t random;
    uint32_t knockRandom;  ///< apart from `random`, so that a shift leaves the rest of the sound as it was
};

}  // namespace kerbside
