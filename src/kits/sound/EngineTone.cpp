#include "kits/sound/EngineTone.h"

#include <cmath>

#include "engine/core/Math.h"

namespace kerbside {
namespace {

constexpr int Harmonics = 10;
/// No harmonic goes above this, which keeps the tone smooth and free of aliasing.
constexpr float HighestHarmonic = 3200;  // Hz
/// Seconds for the revs, the load and the whine to cover most of a change.
constexpr float RpmGlide = 0.06f;
constexpr float LoadGlide = 0.12f;
constexpr float ShiftSeconds = 0.18f;
constexpr double TwoPi = 6.283185307179586;

/// Moves `value` towards `target` as a first-order lag of `seconds`.
float Glide(float value, float target, float seconds, float rate) {
    return value + (target - value) * (1 - std::exp(-1 / (seconds * rate)));
}

/// A one-pole low-pass at `hertz`.
float LowPass(float& state, float input, float hertz, float rate) {
    state += (input - state) * (1 - std::exp(-static_cast<float>(TwoPi) * hertz / rate));
    return state;
}

}  // namespace

EngineTone::EngineTone(int cylinders, uint32_t seed)
    : cylinders(std::max(cylinders, 1)), random(seed | 1), knockRandom(random * 747796405u | 1) {}

float EngineTone::Noise(uint32_t& state) {
    // xorshift: cheap and the same on every run
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1;
}

void EngineTone::Generate(std::span<float> samples, int sampleRate) {
    const auto rate = static_cast<float>(sampleRate);
    for (float& sample : samples) sample = Sample(rate);
}

float EngineTone::Sample(float rate) {
    now.rpm = Glide(now.rpm, std::max(wanted.rpm, 0.f), RpmGlide, rate);
    now.load = Glide(now.load, Clamp01(wanted.load), LoadGlide, rate);
    now.whine = Glide(now.whine, Clamp01(wanted.whine), LoadGlide, rate);
    now.whineRpm = Glide(now.whineRpm, wanted.whineRpm, RpmGlide, rate);
    now.redline = std::max(wanted.redline, 1000.f);

    const float revs = Clamp01(now.rpm / now.redline);
    const float firing = now.rpm / 60 * static_cast<float>(cylinders) / 2;
    phase = std::fmod(phase + firing / rate, 2.0);

    // Coasting, the harmonics fall away fast; under load they carry further.
    const float brightness = 0.45f + 0.3f * now.load + 0.1f * revs;
    float tone = 0;
    float weight = 1;
    for (int k = 1; k <= Harmonics && firing * k < HighestHarmonic; ++k) {
        tone += weight / k * static_cast<float>(std::sin(TwoPi * k * phase));
        if (k >= 2) weight *= brightness;
    }
    // The half-order beat of cylinders that do not fire quite alike, strongest at idle.
    tone += (0.3f - 0.2f * revs) * static_cast<float>(std::sin(TwoPi * phase / 2));

    // Combustion noise, puffed out once a firing.
    const float pulse = static_cast<float>(std::pow(0.5 + 0.5 * std::cos(TwoPi * phase), 3));
    const float noise = LowPass(noiseLow, Noise(random), 500 + 900 * now.load + 400 * revs, rate);
    float sound = tone * (0.5f + 0.15f * now.load) + noise * pulse * (0.8f + 1.6f * now.load);

    if (now.whine > 0.001f) {
        whinePhase = std::fmod(whinePhase + now.whineRpm / 60 * 3 / rate, 1.0);
        sound += 0.12f * now.whine * static_cast<float>(std::sin(TwoPi * whinePhase));
    }
    if (shiftAge < ShiftSeconds) {
        const float knock = std::exp(-shiftAge / 0.04f);
        sound += knock * (0.5f * LowPass(shiftLow, Noise(knockRandom), 300, rate) * 4 +
                          0.25f * static_cast<float>(std::sin(TwoPi * 70 * shiftAge)));
        shiftAge += 1 / rate;
    }

    const float cutoff = 700 + 1300 * now.load * (0.4f + 0.6f * revs);
    const float rounded = LowPass(outputLow[1], LowPass(outputLow[0], sound, cutoff, rate), cutoff, rate);
    const float level = 0.5f + 0.2f * now.load + 0.2f * revs;
    // A soft knee: loud moments round off instead of clipping.
    return std::tanh(rounded * level * 1.2f) * 0.85f;
}

}  // namespace kerbside
