/*
 * Plays one main sound and any number of one-shots, each through a Voice of its own, and works out
 * how loud and from where they are heard. Enabling a source enlists it with Audio; Update then
 * gets the listener's Hearing, turns it into a Placement and passes that to the voices. Play and
 * PlayOneShot compute the same Placement when a sound starts, so its level does not wait for the
 * next Update.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Type.h"

namespace kerbside {

void AudioSource::Describe(Type<AudioSource>& type) {
    // Volume and spatialBlend are bound to their setters, so values read through them are clamped
    // to 0..1.
    type.Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("rolloffCurve", &AudioSource::rolloffCurve)
        .Field("output", &AudioSource::output)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("PlayOneShot", &AudioSource::PlayOneShotAtFullVolume);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (Audio* audio = Audio::Find()) audio->Enlist(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Destroying the voices silences the one-shots, which Stop leaves alone. The main voice is
    // kept for the next Play.
    shots.clear();
    if (Audio* audio = Audio::Find()) audio->Dismiss(*this);
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    if (!main) main = std::make_unique<Voice>();
    Ready(*main);
    // A generator takes precedence over the clip; setting a null one brings the clip back.
    if (generator) {
        main->Stream(generator, IsFlat());
    } else {
        main->Play(clip, loop, IsFlat());
    }
}

void AudioSource::Ready(Voice& voice, float volumeScale) const {
    // Stop comes first so that the new gain is not applied to the tail of the previous sound.
    voice.Stop();
    Placement placement = PlacementFor(Audio::Find() ? Audio::Find()->CurrentHearing() : Hearing{});
    placement.gain *= volumeScale;
    voice.Place(placement);
}

void AudioSource::Stop() {
    if (main) main->Stop();
}

void AudioSource::Pause() {
    if (main) main->Pause();
}

void AudioSource::UnPause() {
    if (main) main->Resume();
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    if (!IsRunning() || !shot) return;
    Shot& added = shots.emplace_back(Shot{std::make_unique<Voice>(), volumeScale});
    Ready(*added.voice, volumeScale);
    added.voice->Play(std::move(shot), false, IsFlat());
}

bool AudioSource::IsPlaying() const { return main && main->IsPlaying(); }
float AudioSource::Time() const { return main ? main->Time() : 0; }

void AudioSource::SetTime(float seconds) {
    if (main) main->SetTime(seconds);
}

void AudioSource::SetClip(Asset<AudioClip> replacement) {
    // Assigning the clip already in place must not interrupt it.
    if (replacement == clip) return;
    Stop();
    clip = std::move(replacement);
}

void AudioSource::SetGenerator(std::shared_ptr<SoundGenerator> replacement) {
    Stop();
    generator = std::move(replacement);
}

void AudioSource::SetLoop(bool looping) {
    loop = looping;
    if (main) main->SetLoop(loop);
}

float AudioSource::DistanceGain(float distance) const {
    // The floor of 0.01 keeps the logarithmic division from 0 / 0, and `far` never falls below
    // `near`. With distances 1 and 500, a logarithmic source has gain 0.1 at 10 m and stays at
    // 0.002 beyond 500 m.
    const float near = std::max(minDistance, 0.01f);
    const float far = std::max(maxDistance, near);
    switch (rolloff) {
        case Rolloff::Logarithmic: return near / Clamp(distance, near, far);
        case Rolloff::Linear: return 1 - InverseLerp(near, far, distance);
        case Rolloff::Custom: return std::max(rolloffCurve.Evaluate(distance / far), 0.f);
    }
    return 1;
}

Placement AudioSource::PlacementFor(const Hearing& hearing) const {
    const Vec3 offset = Inverse(hearing.rotation) * (Owner().Position() - hearing.position);
    // The blend weakens the fall with distance: a distance gain of 0.2 at blend 0.25 becomes 0.8.
    // A flat source with a blend above 0 therefore still fades.
    const float distanceGain = Lerp(1, DistanceGain(Length(offset)), spatialBlend);
    return {.gain = mute ? 0 : volume * output.Gain() * distanceGain,
            .pitch = pitch,
            .spatial = !IsFlat(),
            .direction = offset};
}

void AudioSource::Update(const Hearing& hearing) {
    // Paused shots are kept, as they are not finished. A shot whose clip is still being decoded
    // counts as playing and stays too.
    std::erase_if(shots, [](const Shot& shot) { return !shot.voice->IsPlaying() && !shot.voice->IsPaused(); });

    Placement placement = PlacementFor(hearing);
    if (main) {
        main->Refill();
        main->Place(placement);
    }
    // Each shot scales from this saved gain. Scaling `placement.gain` in place would compound: two
    // shots at 0.5 over a gain of 0.5 would get 0.25 and 0.125 instead of 0.25 each.
    const float baseGain = placement.gain;
    for (Shot& shot : shots) {
        placement.gain = baseGain * shot.volumeScale;
        shot.voice->Refill();
        shot.voice->Place(placement);
    }
}

void AudioListener::Describe(Type<AudioListener>&) {}

void AudioListener::OnEnable() {
    if (Audio* audio = Audio::Find()) audio->Enlist(*this);
}

void AudioListener::OnDisable() {
    if (Audio* audio = Audio::Find()) audio->Dismiss(*this);
}

}  // namespace kerbside
