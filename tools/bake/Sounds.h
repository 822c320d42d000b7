#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kerbside {

class Bakery;

/// Plans a job for each sound description, "sounds/NAME.sound.yaml", which makes "sounds/NAME.wav" (mono, 48 kHz), or
/// for music "sounds/NAME.ogg" (Ogg Vorbis, mono, 48 kHz).
///
/// An effect lists its voices, each a note of a wave (sine, triangle, square, saw, noise):
///
///     seconds: 0.5          # its length
///     peak: -6              # dBFS that its loudest sample reaches; never above -1.5
///     loop: false           # a loop's pitches are rounded to whole cycles and its tails wrap round to the start
///     soften: 5000          # Hz of a low-pass over the whole, optional
///     echo: {delay: 0.5, feedback: 0.3, mix: 0.2}   # optional
///     voices:
///       - {wave: saw, pitch: 392, level: 0.5, start: 0, length: 0.4, detune: 0.05,
///          envelope: {attack: 0.01, decay: 0.2, sustain: 0.6, release: 0.1},
///          filter: {type: lowpass, cutoff: [2000, 600], resonance: 1}, vibrato: {rate: 5, depth: 0.1}}
///
/// `pitch` and `cutoff` are hertz, a note ("A4") or a glide [from, to]; `partials` gives a sine its overtones.
/// Music has a `tempo` (beats a minute), `steps` a beat, named `instruments` (voices without pitch or timing) and
/// `parts`, each an instrument playing `notes` or `chords` on the step grid (see ReadPart); it always loops.
void PlanSounds(Bakery& bakery);

/// Mono samples at `rate`, peaking at the description's level. Throws ContentError for a faulty description.
std::vector<float> RenderSound(const Node& description, int rate);

}  // namespace kerbside
