/*
 * Drives one OpenAL source, which either plays a clip's buffer or streams blocks from a generator.
 * Play and Stream both begin with Stop, which resets the state that the two share. Refill must
 * then be called regularly: it starts a clip whose decoding has finished and replaces the stream
 * blocks that have been played. A `source` of 0 means that there is no device voice, and the
 * methods then leave the device alone.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundGenerator.h"

namespace kerbside {
namespace {

/// A stream keeps this many blocks queued, about 0.13 s at 48 kHz: enough to ride out a slow frame.
constexpr int StreamBlocks = 6;
constexpr int StreamBlockFrames = 1024;
/// The device's limits on the playback rate.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 10;
/// Lets the mixer's groups lift a source above full scale.
constexpr float MostGain = 16;

// Without a source the state is AL_INITIAL, neither playing nor paused, so callers need no check
// of their own.
ALint State(unsigned source) {
    ALint state = AL_INITIAL;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

Voice::Voice() {
    if (!Audio::Find() || !Audio::Find()->IsMixing()) return;
    // Clears any earlier error, so that the check below tells only of alGenSources.
    alGetError();
    ALuint made = 0;
    alGenSources(1, &made);
    if (alGetError() != AL_NO_ERROR) return;  // out of voices: this one stays silent
    source = made;
    // Positions are taken relative to the listener, which matches the frame of
    // Placement::direction.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);  // distance is applied to the gain, by the rules of AudioSource
    alSourcef(source, AL_MAX_GAIN, MostGain);
}

Voice::~Voice() {
    if (!source) return;
    alSourceStop(source);
    // OpenAL does not delete a buffer that a source still uses, so the queue is let go before the
    // stream's buffers are deleted.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    if (!streamBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Voice::Play(Asset<AudioClip> played, bool loop, bool playFlat) {
    Stop();
    clip = std::move(played);
    flat = playFlat;
    looping = loop;
    if (!source || !clip) return;
    // Set before the attempt: if the clip is not ready, the flag stays and Refill tries again.
    waiting = true;
    StartOnceDecoded();
}

void Voice::StartOnceDecoded() {
    if (pausedWaiting || !clip->Prepare(flat)) return;
    waiting = false;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, flat ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->Buffer(flat)));
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    // SetTime stores a position here while the clip waits; Stop has reset it to 0 for a new sound.
    if (startAt > 0) alSourcef(source, AL_SEC_OFFSET, startAt);
    alSourcePlay(source);
}

void Voice::Stream(std::shared_ptr<SoundGenerator> played, bool playFlat) {
    Stop();
    generator = std::move(played);
    flat = playFlat;
    if (!source || !generator) return;
    streaming = true;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, flat ? AL_TRUE : AL_FALSE);
    // The buffers are made once and serve every later stream of this voice.
    if (streamBuffers.empty()) {
        streamBuffers.resize(StreamBlocks);
        alGenBuffers(StreamBlocks, streamBuffers.data());
    }
    // An earlier clip may have left looping on. A looping source would repeat its queue and not
    // report blocks as processed, so Refill would get none back.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    for (const unsigned buffer : streamBuffers) Queue(buffer);
    alSourcePlay(source);
}

void Voice::Queue(unsigned buffer) {
    const int rate = Audio::Find() ? Audio::Find()->SampleRate() : Audio::MemoryRate;
    // Zeroed, so that samples the generator leaves unwritten are silent.
    std::array<float, StreamBlockFrames> block{};
    generator->Generate(block, rate);
    std::array<int16_t, 2 * StreamBlockFrames> samples;
    const int channels = flat ? 2 : 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(std::clamp(block[i / channels], -1.f, 1.f) * 32767);
    }
    alBufferData(buffer, flat ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(StreamBlockFrames * channels * sizeof(int16_t)), rate);
    alSourceQueueBuffers(source, 1, &buffer);
    streamedFrames += StreamBlockFrames;
}

void Voice::Refill() {
    if (waiting) StartOnceDecoded();
    // A paused stream must leave here, or the restart at the end would resume it.
    if (!streaming || State(source) == AL_PAUSED) return;
    ALint done = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer);
    }
    // A stream that ran dry during a long frame starts again rather than fall silent.
    if (State(source) != AL_PLAYING) alSourcePlay(source);
}

void Voice::Stop() {
    if (source) {
        alSourceStop(source);
        // Detaching the buffer also empties a stream's queue, which frees its blocks for the next
        // Stream. OpenAL refuses this on a playing source, hence the stop before it.
        alSourcei(source, AL_BUFFER, 0);
    }
    streaming = waiting = pausedWaiting = false;
    startAt = 0;
    streamedFrames = 0;
    clip = nullptr;
    generator = nullptr;
}

void Voice::Pause() {
    // A waiting clip has no device state to pause, so the wish is remembered and StartOnceDecoded
    // holds back until Resume.
    if (waiting) pausedWaiting = true;
    if (State(source) == AL_PLAYING) alSourcePause(source);
}

void Voice::Resume() {
    if (waiting) {
        pausedWaiting = false;
        StartOnceDecoded();
    }
    if (State(source) == AL_PAUSED) alSourcePlay(source);
}

bool Voice::IsPlaying() const {
    if (waiting) return !pausedWaiting;
    // A stream that ran dry is stopped on the device but still counts as playing, because the next
    // Refill restarts it.
    return State(source) == AL_PLAYING || (streaming && State(source) != AL_PAUSED);
}
bool Voice::IsPaused() const { return waiting ? pausedWaiting : State(source) == AL_PAUSED; }

float Voice::Time() const {
    if (waiting) return startAt;
    if (!source) return 0;
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    if (!streaming) return seconds;
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    const int rate = Audio::Find() ? Audio::Find()->SampleRate() : Audio::MemoryRate;
    // The device's offset counts from the start of the queue, so the blocks already taken off it
    // are added. With 10240 frames generated and six blocks queued, 4096 frames have left, or
    // about 0.085 s at 48 kHz.
    return static_cast<float>(streamedFrames - int64_t{queued} * StreamBlockFrames) / static_cast<float>(rate) +
           seconds;
}

void Voice::SetTime(float seconds) {
    if (!source || !clip || streaming) return;
    if (waiting) {
        startAt = Clamp(seconds, 0.f, clip->Length());
        return;
    }
    alSourcef(source, AL_SEC_OFFSET, Clamp(seconds, 0.f, clip->Length()));
}

void Voice::SetLoop(bool loop) {
    looping = loop;
    // A stream's queue must not loop. For a waiting clip, StartOnceDecoded applies `looping`
    // again.
    if (source && !streaming) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Place(const Placement& placement) {
    if (!source) return;
    // Levels multiply along a mixer's groups, so two at 20 dB ask for a factor of 100, which is
    // held to 16 here.
    alSourcef(source, AL_GAIN, std::clamp(placement.gain, 0.f, MostGain));
    alSourcef(source, AL_PITCH, std::clamp(placement.pitch, LowestPitch, HighestPitch));
    // The device's frame is right-handed: ahead is -Z.
    const Vec3 at = placement.spatial && !flat ? Normalized(placement.direction) : Vec3(0);
    alSource3f(source, AL_POSITION, at.x, at.y, -at.z);
}

}  // namespace kerbside
