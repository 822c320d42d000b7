#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace kerbside {

class SoundGenerator;
class Voice;
struct Hearing;
struct Placement;

/// How a positional source fades with distance beyond `minDistance`.
enum class Rolloff {
    Logarithmic,  ///< minDistance / distance, as sound does in the open
    Linear,       ///< full at minDistance, silent at maxDistance
    Custom,       ///< `rolloffCurve` of distance / maxDistance
};

/// Plays a clip, or a generator's stream, on its object. Any number of one-shots may play over it. Its loudness is
/// `volume`, times its mixer group's level, times, for a positional source, the fall with distance; a source that is
/// disabled or on an inactive object is silent and stops.
///
///     - name: Horn
///       AudioSource: {clip: sounds/Horn, volume: 0.8, spatialBlend: 1, maxDistance: 60, output: sounds/Mixer/SFX}
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays the clip once over whatever else plays here; `volumeScale` multiplies `volume`.
    void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1);
    /// True while the main clip or stream plays; a paused source is not playing.
    bool IsPlaying() const;
    /// Seconds into the main clip.
    float Time() const;
    void SetTime(float seconds);

    Asset<AudioClip> Clip() const { return clip; }
    void SetClip(Asset<AudioClip> replacement);
    /// Streams this in place of the clip from the next Play.
    void SetGenerator(std::shared_ptr<SoundGenerator> replacement);
    float Volume() const { return volume; }
    void SetVolume(float level) { volume = Clamp01(level); }
    float Pitch() const { return pitch; }
    void SetPitch(float factor) { pitch = factor; }
    bool Loop() const { return loop; }
    void SetLoop(bool looping);
    bool Mute() const { return mute; }
    void SetMute(bool muted) { mute = muted; }
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float blend) { spatialBlend = Clamp01(blend); }
    const MixerGroup& Output() const { return output; }
    void SetOutput(MixerGroup group) { output = std::move(group); }

    float MinDistance() const { return minDistance; }
    void SetMinDistance(float metres) { minDistance = metres; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float metres) { maxDistance = metres; }
    void SetRolloff(Rolloff mode) { rolloff = mode; }

    /// The audio system's call, once a frame.
    void Update(const Hearing& hearing);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether it plays straight to both ears rather than from its place. This is fixed when a sound starts.
    bool IsFlat() const { return spatialBlend < 0.5f; }
    void PlayOneShotAtFullVolume(Asset<AudioClip> shot) { PlayOneShot(std::move(shot)); }
    /// 1 within minDistance, falling to the rolloff's value at `distance`.
    float DistanceGain(float distance) const;
    Placement PlacementFor(const Hearing& hearing) const;
    /// Stops the voice and sets its level and place, so that its first samples already sound right.
    void Ready(Voice& voice, float volumeScale = 1) const;

    Asset<AudioClip> clip;
    std::shared_ptr<SoundGenerator> generator;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0;   ///< 0 plays the same wherever the source is; 1 fully positional
    float minDistance = 1;    ///< metres
    float maxDistance = 500;  ///< metres
    Rolloff rolloff = Rolloff::Logarithmic;
    Curve rolloffCurve;  ///< gain by distance / maxDistance, for Rolloff::Custom
    MixerGroup output;

    struct Shot {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
    };
    std::unique_ptr<Voice> main;
    std::vector<Shot> shots;
};

/// Hears the sources from its object. One listens at a time: the last enabled.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
