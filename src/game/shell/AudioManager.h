#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Owns the game's mixer, its groups and the shared clips. It applies the stored master level, silences everything
/// while the application is paused, mutes effects or music for screens, and in a level brings the engine up and the
/// music down while the player drives, swapping back once the car has stood still for a while. One persistent
/// instance; sources route themselves to its groups.
class AudioManager : public Component {
public:
    static void Describe(Type<AudioManager>& type);

    static inline Ref<AudioManager> instance;

    /// A level of 0..1 as the mixer's decibels: 0 dB at 1, -80 dB at 0.
    static float ToDecibels(float level) { return level * 80 - 80; }

    /// The player's engine level (0..1, 0.5 as shipped) as a change of the engine group's decibels.
    static float EngineTrimDecibels();
    /// Brings the engine group to its present target with the player's engine level, in a level only.
    void ApplyEngineLevel();

    void MuteSfx(bool isOn);
    void MuteMusic(bool isOn);
    /// The level is starting: the engine stays silent.
    void AudioDefaultValuesSetForFadeInSFX();
    /// The level has begun: engine and music at full level.
    void AudioStartLevelValuesSetForFadeInSFX();
    /// The player pressed a pedal.
    void UserActionHappened();
    void FadeInOutCarSoundSFX(bool fadeIn);
    /// The periodic check for a car standing still.
    void UserIsIdle();

    bool IsFadeInSFX() const { return isFadeInSFX; }

    /// The game's mixer; scene files may call it "audioMaster" or "Mixer".
    Asset<AudioMixer> Mixer;
    MixerGroup CarEngineMixer, MenuMusicMixer, InGameMusicMixer, SFXMixer;
    std::vector<Asset<AudioClip>> BGAudio;
    /// One of BGAudio at random, drawn from a copy of the random source: which theme plays must not shift the game's
    /// own draws (traffic, rewards), so that a run plays the same with sound and without.
    Asset<AudioClip> AnyTheme() const;
    Asset<AudioClip> honkAudio, blipAudio;

    float timeToFadeInOut = 1;  ///< s of one balance change, in real time
    float timeToUserIdle = 3;   ///< s between idle checks, in game time
    float minBGVolume = 0.5f, minSFXVolume = 0.5f, maxBGVolume = 1, maxSFXVolume = 1;  ///< levels 0..1

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void SetLevelValues(float engineDecibels);
    Task FadeCarSound(bool fadeIn);
    float Read(std::string_view parameter, float fallback) const;

    bool isFadeInSFX = false;
    TaskHandle FadeInOutCarSoundSFXCoroutineRef;
};

}  // namespace kerbside
