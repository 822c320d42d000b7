/*
 * Renders notes into a buffer of mono samples and reworks that buffer with effects. AddNote takes
 * each sample from an oscillator or noise, runs it through the filter, scales it by level and
 * envelope and adds it to what is there, so notes mix. AddEcho and Soften work in place on
 * whatever the buffer holds, so a note added after them goes without. Phase and filter memory last
 * for one call.
 */
#include "bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kerbside {
namespace {

constexpr double TwoPi = 6.283185307179586;

/// A state-variable filter, stable at any corner frequency.
class StateVariable {
public:
    float Run(float input, Filter::Kind kind, float hertz, float resonance, int rate) {
        // The corner stays under 0.45 of the rate, 21600 Hz at 48 kHz, because the tangent runs
        // off to infinity at half the rate.
        const double g = std::tan(TwoPi / 2 * std::clamp<double>(hertz, 10, rate * 0.45) / rate);
        const double k = 1 / std::max(resonance, 0.1f);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = input - low;
        const double v1 = a1 * band + a2 * v3;
        const double v2 = low + a2 * band + a3 * v3;
        band = 2 * v1 - band;
        low = 2 * v2 - low;
        switch (kind) {
            case Filter::Kind::LowPass: return static_cast<float>(v2);
            case Filter::Kind::HighPass: return static_cast<float>(input - k * v1 - v2);
            case Filter::Kind::BandPass: return static_cast<float>(v1);
            case Filter::Kind::None: break;
        }
        return input;
    }

private:
    double band = 0;
    double low = 0;
};

/// Smooths the corner of a hard-edged wave, which keeps high notes from aliasing into a hiss.
double PolyBlep(double phase, double step) {
    // Phase runs from 0 to 1 and step is its advance per sample. The result climbs from 0 to 1 in
    // the last step before the wrap and from -1 back to 0 in the first after it: with step 0.01,
    // phase 0.995 gives 0.25 and 0.005 gives -0.25.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(const Note& note, double phase, double step) {
    switch (note.wave) {
        case Wave::Sine: {
            if (note.partials.empty()) return std::sin(TwoPi * phase);
            double sum = 0;
            for (size_t k = 0; k < note.partials.size(); ++k) {
                // Partials from 0.45 of the rate up are dropped, since near half the rate they
                // start to fold back as false tones; at step 0.1 the fourth stays and the fifth
                // goes.
                if (step * (k + 1) < 0.45) sum += note.partials[k] * std::sin(TwoPi * (k + 1) * phase);
            }
            return sum;
        }
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square: {
            double value = phase < 0.5 ? 1 : -1;
            value += PolyBlep(phase, step);
            value -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
            return value * 0.7;
        }
        case Wave::Saw: return (2 * phase - 1 - PolyBlep(phase, step)) * 0.7;
        case Wave::Noise: break;
    }
    return 0;
}

}  // namespace

float Envelope::At(float seconds, float held) const {
    const auto holding = [&](float t) {
        if (t < attack) return t / attack;
        const float fall = decay > 0 ? std::exp(-4 * (t - attack) / decay) : 0;
        return sustain + (1 - sustain) * fall;
    };
    if (seconds < 0) return 0;
    if (seconds < held) return holding(seconds);
    const float after = seconds - held;
    // Release starts from the level reached when let go, so a note cut short in its attack does
    // not jump. A zero release returns 0 before the division.
    return after >= release ? 0 : holding(held) * (1 - after / release);
}

void AddNote(const Note& note, std::vector<float>& samples, int rate) {
    const auto first = static_cast<int64_t>(std::lround(note.start * rate));
    const auto count = static_cast<int64_t>(std::ceil(note.End() * rate)) - first;
    StateVariable filter;
    // Xorshift would stay at zero for good, so the lowest bit is set.
    uint32_t random = note.seed * 2654435761u | 1;
    double phase = 0;
    for (int64_t i = 0; i < count && first + i < static_cast<int64_t>(samples.size()); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float along = note.held > 0 ? std::clamp(t / note.held, 0.f, 1.f) : 1;
        const double vibrato = note.vibratoDepth * std::sin(TwoPi * note.vibratoRate * t);
        // The glide is even in pitch, not in hertz: halfway from 200 to 800 is 400. Both ends must
        // be above zero.
        const double hertz = note.from * std::pow(note.to / note.from, along) * std::pow(2.0, vibrato / 12);
        const double step = hertz / rate;
        double value;
        if (note.wave == Wave::Noise) {
            random ^= random << 13;
            random ^= random >> 17;
            random ^= random << 5;
            value = random / 2147483648.0 - 1;
        } else {
            value = Oscillate(note, phase, step);
            phase = std::fmod(phase + step, 1.0);
        }
        const float corner = note.filter.from * std::pow(note.filter.to / note.filter.from, along);
        value = filter.Run(static_cast<float>(value), note.filter.kind, corner, note.filter.resonance, rate);
        // A note with a negative start still runs its unheard part, so phase and filter are right
        // by sample 0.
        if (first + i >= 0)
            samples[first + i] += static_cast<float>(value) * note.level * note.envelope.At(t, note.held);
    }
}

void AddEcho(std::vector<float>& samples, int rate, float delaySeconds, float feedback, float mix) {
    // At least one sample, as the loop below reads echoes that must already be finished.
    const auto delay = static_cast<size_t>(std::max(1.f, delaySeconds * rate));
    std::vector<float> echoes(samples.size());
    for (size_t i = delay; i < samples.size(); ++i) echoes[i] = samples[i - delay] + echoes[i - delay] * feedback;
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += echoes[i] * mix;
}

void Soften(std::vector<float>& samples, int rate, float hertz) {
    StateVariable filter;
    for (float& sample : samples) sample = filter.Run(sample, Filter::Kind::LowPass, hertz, 0.707f, rate);
}

}  // namespace kerbside
