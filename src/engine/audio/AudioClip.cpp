#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Vorbis.h"
#include "engine/audio/Wav.h"

namespace kerbside {

Result<Asset<AudioClip>> AudioClip::Decode(std::string_view bytes) {
    Result<WavData> wav = LooksLikeOgg(bytes) ? ReadVorbis(bytes) : ReadWav(bytes);
    if (!wav) return Failure{"the sound cannot be read: " + wav.Error()};
    return Asset<AudioClip>::Make(wav->sampleRate, wav->channels, std::move(wav->samples));
}

AudioClip::AudioClip(int sampleRate, int channels, std::vector<int16_t> samples)
    : sampleRate(sampleRate), channels(std::clamp(channels, 1, 2)), samples(std::move(samples)) {
    this->samples.resize(this->samples.size() / this->channels * this->channels);
}

AudioClip::~AudioClip() {
    if (generation != Audio::Generation()) return;
    for (const unsigned buffer : buffers) {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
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
    const auto upload = [&](const std::vector<int16_t>& data, bool stereo) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(int16_t)), sampleRate);
    };
    if (channels == 2 || !flat) {
        upload(samples, channels == 2);
    } else {
        std::vector<int16_t> doubled(samples.size() * 2);
        for (size_t i = 0; i < samples.size(); ++i) doubled[2 * i] = doubled[2 * i + 1] = samples[i];
        upload(doubled, true);
    }
    return buffer;
}

}  // namespace kerbside
