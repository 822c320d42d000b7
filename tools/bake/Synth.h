#pragma once

#include <vector>

namespace kerbside {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How a note's level rises, falls to where it is held, and dies away once let go. Times in seconds.
struct Envelope {
    float attack = 0.005f;  ///< straight up to full
    float decay = 0;        ///< towards `sustain`, most of the way in this time
    float sustain = 1;      ///< 0..1, while held
    float release = 0.05f;  ///< straight down to silence

    /// The level `seconds` after the note began, for a note held `held` seconds.
    float At(float seconds, float held) const;
};

/// A resonant filter whose corner glides from `from` to `to` over the note's held time.
struct Filter {
    enum class Kind { None, LowPass, HighPass, BandPass };
    Kind kind = Kind::None;
    float from = 1000;         ///< Hz
    float to = 1000;           ///< Hz
    float resonance = 0.707f;  ///< Q; 0.707 is flat
};

/// One note of one sound: an oscillator, or noise, shaped by an envelope and a filter.
struct Note {
    Wave wave = Wave::Sine;
    float from = 440;  ///< Hz at the start; the pitch glides to `to` over the held time
    float to = 440;
    float level = 0.5f;  ///< peak amplitude, 0..1
    float start = 0;     ///< seconds into the sound
    float held = 0.5f;   ///< seconds before release
    Envelope envelope;
    Filter filter;
    float vibratoRate = 0;   ///< Hz
    float vibratoDepth = 0;  ///< semitones
    /// Strengths of the 1st, 2nd, ... partials, for a sine; empty means the sine alone.
    std::vector<float> partials;
    unsigned seed = 1;  ///< of the noise

    float End() const { return start + held + envelope.release; }
};

/// Adds the note into `samples`, which it does not grow; whatever falls beyond the end is dropped.
void AddNote(const Note& note, std::vector<float>& samples, int rate);

/// A feedback echo, mixed into the samples in place.
void AddEcho(std::vector<float>& samples, int rate, float delaySeconds, float feedback, float mix);
/// A gentle two-pole low-pass over the whole sound.
void Soften(std::vector<float>& samples, int rate, float hertz);

}  // namespace kerbside
