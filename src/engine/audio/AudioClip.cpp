#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Vorbis.h"
#include "engine/audio/Wav.h"

namespace kerbside {

Result<Asset<AudioClip>> AudioClip::Decode(std::string_view bytes) {
    const bool compressed = LooksLikeOgg(bytes);
    Result<WavData> wav = compressed ? ReadVorbis(bytes) : ReadWav(bytes);
    if (!wav) return Failure{"the sound cannot be read: " + wav.Error()};
    if (!compressed) return Asset<AudioClip>::Make(wav->sampleRate, wav->channels, std::move(wav->samples));
    const int frames = static_cast<int>(wav->samples.size()) / wav->channels;
    return Asset<AudioClip>(std::shared_ptr<AudioClip>(
        new AudioClip(Compressed{}, std::string(bytes), wav->sampleRate, wav->channels, frames)));
}

AudioClip::AudioClip(int sampleRate, int channels, std::vector<int16_t> samples)
    : sampleRate(sampleRate), channels(std::clamp(channels, 1, 2)), samples(std::move(samples)) {
    this->samples.resize(this->samples.size() / this->channels * this->channels);
    frames = static_cast<int>(this->samples.size()) / this->channels;
}

AudioClip::AudioClip(Compressed, std::string stream, int sampleRate, int channels, int frames)
    : sampleRate(sampleRate), channels(channels), frames(frames), stream(std::move(stream)) {}

AudioClip::~AudioClip() {
    if (generation != Audio::Generation()) return;
    for (const unsigned buffer : buffers) {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (HoldsSamples() || stream.empty()) return samples;
    Result<WavData> decoded = ReadVorbis(stream);
    if (!decoded || static_cast<int>(decoded->samples.size()) != frames * channels)
        throw std::logic_error("a sound's stream no longer decodes as it did");
    return samples = std::move(decoded->samples);
}

unsigned AudioClip::Buffer(bool flat) const {
    if (generation != Audio::Generation()) {
        buffers[0] = buffers[1] = 0;
        generation = Audio::Generation();
    }
    unsigned& buffer = buffers[flat && channels == 1 ? 1 : 0];
    if (buffer) return buffer;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return buffer = 0;
    Upload(buffer, flat);
    if (!stream.empty()) samples = {};
    return buffer;
}

void AudioClip::Upload(unsigned buffer, bool flat) const {
    const auto upload = [&](const std::vector<int16_t>& data, bool stereo) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(int16_t)), sampleRate);
    };
    const std::vector<int16_t>& pcm = Samples();
    if (channels == 2 || !flat) {
        upload(pcm, channels == 2);
        return;
    }
    std::vector<int16_t> doubled(pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) doubled[2 * i] = doubled[2 * i + 1] = pcm[i];
    upload(doubled, true);
}

}  // namespace kerbside
