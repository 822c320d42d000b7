#include "game/shell/AudioManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {
constexpr float MutedDecibels = -60;
constexpr float DecibelsPerVolume = 63;
}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) { type.Field("Mixer", &AudioManager::Mixer); }

void AudioManager::OnCreate() {
    if (instance) return;
    instance = this;
    Owner().MakePersistent();
}

void AudioManager::MuteSfx(bool isOn) {
    if (!Mixer) return;
    const float volume = GameManager::IsActive() ? GameManager::Instance->EffectAudioVolume() : 1;
    Mixer->SetFloat("SFXVolume", isOn ? MutedDecibels : volume * DecibelsPerVolume + MutedDecibels);
}

}  // namespace kerbside
