#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Wav.h"
#include "engine/core/Errors.h"
#include "engine/scene/Asset.h"

namespace kerbside {

/// A sound in memory: 16-bit samples, interleaved when there are two channels. Shared as an Asset; it reaches the
/// sound device when first played. A compressed one keeps only its stream while the device holds its samples, so
/// that music is not held twice, nor in full while it does not play; it is decoded on a thread of its own, since a
/// theme takes longer than a frame.
class AudioClip {
public:
    static constexpr std::string_view Extension = ".wav";
    /// Long sounds such as music are kept compressed, and decoded when played.
    static constexpr std::string_view CompressedExtension = ".ogg";
    /// Reads a PCM WAV file (8, 16, 24 or 32 bits, or 32-bit float; one or two channels) or an Ogg Vorbis stream. A
    /// cut-off, hostile or oversized file is a failure; a stream is decoded whole here to find that out.
    static Result<Asset<AudioClip>> Decode(std::string_view bytes);

    AudioClip(int sampleRate, int channels, std::vector<int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    /// Sample frames: one sample of each channel.
    int Frames() const { return frames; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }  ///< seconds
    /// Decoded again, and then kept, if they were let go.
    const std::vector<int16_t>& Samples() const;
    /// Whether the samples are in memory, outside the sound device.
    bool HoldsSamples() const { return !samples.empty(); }

    /// The device's buffer, made on first call. Needs a current sound context. A flat one has two channels, to be
    /// played straight to the ears: a mono clip then sounds at its full level in both.
    unsigned Buffer(bool flat) const;
    /// Whether Buffer(flat) can answer without decoding. If it cannot, a worker starts decoding the stream into the
    /// device's buffer, and a later call says when it is done.
    bool Prepare(bool flat) const;

private:
    struct Compressed {};
    /// A buffer that the worker is filling, and what for.
    struct Pending {
        unsigned buffer = 0;
        int generation = 0;
        bool flat = false;
    };

    AudioClip(Compressed, std::string stream, int sampleRate, int channels, int frames);
    /// The buffer of that kind, forgotten if it was made for an earlier sound context.
    unsigned& Slot(bool flat) const;
    std::vector<int16_t> Decoded(Result<WavData> decoded) const;
    void Upload(unsigned buffer, bool flat, const std::vector<int16_t>& pcm) const;
    /// Decodes the stream and fills a new buffer of that kind, on a worker; false when no buffer can be had.
    bool StartDecoding(bool flat) const;
    /// Waits for the worker, and keeps its buffer.
    void FinishDecoding() const;

    int sampleRate;
    int channels;
    int frames;
    mutable std::vector<int16_t> samples;
    std::string stream;                ///< the Ogg Vorbis stream that the samples come from, if any
    mutable unsigned buffers[2] = {};  ///< positional, flat
    mutable int generation = 0;        ///< of the sound context that holds the buffers
    /// The worker's decode and upload. Only the main thread touches these; the future is declared after everything
    /// the worker reads, so that it is waited for before they go.
    mutable Pending decodingInto;
    mutable std::future<void> decoding;
};

}  // namespace kerbside
