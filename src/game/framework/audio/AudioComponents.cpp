/*
 * Keeps audio sources in step with the volumes held by GameManager, and starts or stops its music.
 * Both volume classes send the current volume at enabling and later change messages through the
 * same RunMethod, so the multiplier is applied alike.
 */
#include "game/framework/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace kerbside {

void CopyBackgroundVolume::Describe(Type<CopyBackgroundVolume>& type) {
    type.Extends<RunOnMessage<BackgroundVolumeChangedMessage>>().Field("Multiplier", &CopyBackgroundVolume::Multiplier);
}

// A message comes only with a change, so the current volume is applied by hand first. RunMethod
// reads just NewVolume, so the 0 has no effect.
void CopyBackgroundVolume::OnEnable() {
    audioSource = Get<AudioSource>();
    if (GameManager::Instance) {
        BackgroundVolumeChangedMessage now(0, GameManager::Instance->BackGroundAudioVolume());
        RunMethod(now);
    }
    RunOnMessage::OnEnable();
}

// A volume of 0.5 with a Multiplier of 0.4 sets the source to 0.2.
bool CopyBackgroundVolume::RunMethod(BackgroundVolumeChangedMessage& message) {
    if (audioSource) audioSource->SetVolume(message.NewVolume * Multiplier);
    return true;
}

void CopyGlobalEffectVolume::Describe(Type<CopyGlobalEffectVolume>& type) {
    type.Extends<RunOnMessage<EffectVolumeChangedMessage>>().Field("Multiplier", &CopyGlobalEffectVolume::Multiplier);
}

void CopyGlobalEffectVolume::OnEnable() {
    audioSource = Get<AudioSource>();
    if (GameManager::Instance) {
        EffectVolumeChangedMessage now(0, GameManager::Instance->EffectAudioVolume());
        RunMethod(now);
    }
    RunOnMessage::OnEnable();
}

bool CopyGlobalEffectVolume::RunMethod(EffectVolumeChangedMessage& message) {
    if (audioSource) audioSource->SetVolume(message.NewVolume * Multiplier);
    return true;
}

void StartStopBackgroundMusic::Describe(Type<StartStopBackgroundMusic>& type) {
    type.Field("Enable", &StartStopBackgroundMusic::Enable).Field("Disable", &StartStopBackgroundMusic::Disable);
}

// The music is the audio source on the GameManager's own object. None matches neither test, and
// the IsPlaying checks leave music alone that is already in the wanted state.
void StartStopBackgroundMusic::Apply(ModeType mode) {
    if (!GameManager::Instance) return;
    const Ref<AudioSource> music = GameManager::Instance->Owner().Get<AudioSource>();
    if (!music) return;
    if (mode == ModeType::Play && !music->IsPlaying()) music->Play();
    if (mode == ModeType::Stop && music->IsPlaying()) music->Stop();
}

}  // namespace kerbside
