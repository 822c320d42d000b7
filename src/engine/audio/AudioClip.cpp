/*
 * Holds a sound as samples or as an Ogg Vorbis stream, and makes OpenAL buffers from it on demand.
 * For a stream, Prepare starts a worker that decodes and uploads, and is called again until it
 * returns true; Buffer then hands over the result. Calling Buffer without Prepare also works, but
 * decodes on the calling thread. Buffers are tied to the generation of the sound context and are
 * made anew when it changes.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Vorbis.h"
#include "engine/audio/Wav.h"

namespace kerbside {

Result<Asset<AudioClip>> AudioClip::Decode(std::string_view bytes) {
    // The bytes decide the format, not the file's extension.
    const bool compressed = LooksLikeOgg(bytes);
    Result<WavData> wav = compressed ? ReadVorbis(bytes) : ReadWav(bytes);
    if (!wav) return Failure{"the sound cannot be read: " + wav.Error()};
    if (!compressed) return Asset<AudioClip>::Make(wav->sampleRate, wav->channels, std::move(wav->samples));
    // Of the decoded stream only its shape is kept. The frame count later limits each new decode
    // and is checked against its result.
    const int frames = static_cast<int>(wav->samples.size()) / wav->channels;
    // The constructor is private, so it is called here with `new`.
    return Asset<AudioClip>(std::shared_ptr<AudioClip>(
        new AudioClip(Compressed{}, std::string(bytes), wav->sampleRate, wav->channels, frames)));
}

AudioClip::AudioClip(int sampleRate, int channels, std::vector<int16_t> samples)
    : sampleRate(sampleRate), channels(std::clamp(channels, 1, 2)), samples(std::move(samples)) {
    // Drops an incomplete last frame: 5 samples in two channels become 4, which is 2 frames.
    this->samples.resize(this->samples.size() / this->channels * this->channels);
    frames = static_cast<int>(this->samples.size()) / this->channels;
}

AudioClip::AudioClip(Compressed, std::string stream, int sampleRate, int channels, int frames)
    : sampleRate(sampleRate), channels(channels), frames(frames), stream(std::move(stream)) {}

AudioClip::~AudioClip() {
    // Uses wait and not get, which would throw the worker's exception out of the destructor.
    if (decoding.valid()) decoding.wait();  // the worker is still writing into its buffer
    // Buffers of an earlier context went with it, and their numbers may now name other buffers.
    if (generation != Audio::Generation()) return;
    for (const unsigned buffer : buffers) {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
    if (decodingInto.buffer && decodingInto.generation == generation) alDeleteBuffers(1, &decodingInto.buffer);
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!HoldsSamples() && !stream.empty()) samples = Decoded(ReadVorbis(stream, frames));
    return samples;
}

// Also runs on the worker, where the exception is kept in the future and comes out in
// FinishDecoding.
std::vector<int16_t> AudioClip::Decoded(Result<WavData> decoded) const {
    if (!decoded || static_cast<int>(decoded->samples.size()) != frames * channels)
        throw std::logic_error("a sound's stream no longer decodes as it did");
    return std::move(decoded->samples);
}

unsigned& AudioClip::Slot(bool flat) const {
    if (generation != Audio::Generation()) {
        buffers[0] = buffers[1] = 0;
        generation = Audio::Generation();
    }
    // A stereo clip has one buffer for both kinds, since it is uploaded the same way either way.
    return buffers[flat && channels == 1 ? 1 : 0];
}

bool AudioClip::Prepare(bool flat) const {
    if (Slot(flat) || HoldsSamples() || stream.empty()) return true;
    if (!decoding.valid() && !StartDecoding(flat)) return true;  // out of buffers: Buffer says so
    if (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    FinishDecoding();
    // One decode runs at a time. If a mono clip's flat buffer was under way and the positional one
    // is wanted, the flat one is stored and the next decode starts.
    return Slot(flat) || Prepare(flat);  // the other kind was under way: now this one
}

bool AudioClip::StartDecoding(bool flat) const {
    alGetError();
    unsigned buffer = 0;
    // The error is read once beforehand to clear an old one, which would look like a failure of
    // this call.
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    decodingInto = {buffer, Audio::Generation(), flat};
    // The worker reads only the stream and the clip's fixed shape, and writes only the new buffer, which no source
    // plays until the future is done.
    decoding = std::async(std::launch::async,
                          [this, buffer, flat] { Upload(buffer, flat, Decoded(ReadVorbis(stream, frames))); });
    return true;
}

void AudioClip::FinishDecoding() const {
    const Pending done = std::exchange(decodingInto, {});
    decoding.get();
    // A buffer from an earlier context is not kept, as its number means nothing in the present
    // one.
    if (done.generation == Audio::Generation() && !Slot(done.flat)) Slot(done.flat) = done.buffer;
}

unsigned AudioClip::Buffer(bool flat) const {
    if (decoding.valid()) FinishDecoding();
    unsigned& buffer = Slot(flat);
    if (buffer) return buffer;
    alGetError();
    alGenBuffers(1, &buffer);
    // Back to 0, so the caller sees that there is none and a later call tries again.
    if (alGetError() != AL_NO_ERROR) return buffer = 0;
    Upload(buffer, flat, Samples());
    // A clip without a stream keeps its samples, its only source for the other kind or for a new
    // context.
    if (!stream.empty()) samples = {};
    return buffer;
}

void AudioClip::Upload(unsigned buffer, bool flat, const std::vector<int16_t>& pcm) const {
    const auto upload = [&](const std::vector<int16_t>& data, bool stereo) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(int16_t)), sampleRate);
    };
    if (channels == 2 || !flat) {
        upload(pcm, channels == 2);
        return;
    }
    // OpenAL places only mono buffers in space, so a flat mono clip is made stereo: 5, 7 becomes
    // 5, 5, 7, 7.
    std::vector<int16_t> doubled(pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) doubled[2 * i] = doubled[2 * i + 1] = pcm[i];
    upload(doubled, true);
}

}  // namespace kerbside
