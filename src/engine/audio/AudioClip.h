#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Asset.h"

namespace kerbside {

/// A sound in memory: 16-bit samples, interleaved when there are two channels. Shared as an Asset; it reaches the
/// sound device when first played.
class AudioClip {
public:
    static constexpr std::string_view Extension = ".wav";
    /// Long sounds such as music are kept compressed, and decoded whole when loaded.
    static constexpr std::string_view CompressedExtension = ".ogg";
    /// Reads a PCM WAV file (8, 16, 24 or 32 bits, or 32-bit float; one or two channels) or an Ogg Vorbis stream. A
    /// cut-off, hostile or oversized file is a failure.
    static Result<Asset<AudioClip>> Decode(std::string_view bytes);

    AudioClip(int sampleRate, int channels, std::vector<int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    /// Sample frames: one sample of each channel.
    int Frames() const { return static_cast<int>(samples.size()) / channels; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }  ///< seconds
    const std::vector<int16_t>& Samples() const { return samples; }

    /// The device's buffer, made on first call. Needs a current sound context. A flat one has two channels, to be
    /// played straight to the ears: a mono clip then sounds at its full level in both.
    unsigned Buffer(bool flat) const;

private:
    int sampleRate;
    int channels;
    std::vector<int16_t> samples;
    mutable unsigned buffers[2] = {};  ///< positional, flat
    mutable int generation = 0;        ///< of the sound context that holds the buffers
};

}  // namespace kerbside
