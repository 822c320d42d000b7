/*
 * Connects the sound controls of a settings page to the stored levels, the running game and the
 * mixer. InitialSetup fills the controls from those levels, and from then on the change handlers
 * carry a moved control back to them. The master slider and the on and off toggles show the same
 * stored master level, so a change to one updates the others.
 */
#include "game/settings/SoundControl.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/gamestructure/GameManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view TapEvent = "tap_screen_button";
constexpr float MutedEffectsDecibels = -60;
constexpr float EffectsRangeDecibels = 63;  ///< the effect level 0..1 spans -60 to +3 dB
constexpr float SilentLevel = 0;            ///< -80 dB: sound off
constexpr float FullLevel = 1;              ///< 0 dB: sound on

// Does nothing while there is no AudioManager or it has no mixer. A master level missed that way
// is still stored, and AudioManager::OnStart applies it.
void SetMixer(std::string_view parameter, float decibels) {
    if (AudioManager::instance && AudioManager::instance->Mixer)
        AudioManager::instance->Mixer->SetFloat(parameter, decibels);
}

}  // namespace

void SoundControl::Describe(Type<SoundControl>& type) {
    type.Field("MasterSoundSlider", &SoundControl::MasterSoundSlider)
        .Field("MusicSlider", &SoundControl::MusicSlider)
        .Field("SfxSlider", &SoundControl::SfxSlider)
        .Field("EngineSlider", &SoundControl::EngineSlider)
        .Field("SoundON", &SoundControl::SoundON)
        .Field("SoundOFF", &SoundControl::SoundOFF)
        .Field("source", &SoundControl::source)
        .Method("InitialSetup", &SoundControl::InitialSetup)
        .Method("MasterVolumeChanged", &SoundControl::MasterVolumeChanged)
        .Method("MusicVolumeChanged", &SoundControl::MusicVolumeChanged)
        .Method("SfxVolumeChanged", &SoundControl::SfxVolumeChanged)
        .Method("EngineVolumeChanged", &SoundControl::EngineVolumeChanged)
        .Method("SoundOn", &SoundControl::SoundOn)
        .Method("SoundOff", &SoundControl::SoundOff);
}

void SoundControl::OnCreate() { InitialSetup(); }

void SoundControl::InitialSetup() {
    // The change handlers return at once while this is set, so filling the controls neither stores
    // a level nor reports a tap.
    showing = true;
    const bool game = GameManager::IsActive();
    // The effects level is read from the running game; without one the slider shows 1.
    if (SfxSlider) SfxSlider->SetValueWithoutNotify(game ? GameManager::Instance->EffectAudioVolume() : 1);
    if (MusicSlider)
        MusicSlider->SetValueWithoutNotify(game ? GameManager::Instance->BackGroundAudioVolume() : Vesk::MusicVolume());
    if (EngineSlider) EngineSlider->SetValueWithoutNotify(Vesk::EngineVolume());
    if (MasterSoundSlider) MasterSoundSlider->SetValueWithoutNotify(Vesk::MasterVolume());
    ShowSoundSwitch();
    SetMixer("MasterVolume", AudioManager::ToDecibels(Vesk::MasterVolume()));
    showing = false;
}

void SoundControl::ShowSoundSwitch() {
    // The switch has no stored flag of its own. A master level of 0.01 shows as on, and only 0 or
    // less shows as off.
    const bool on = Vesk::MasterVolume() > SilentLevel;
    if (SoundON) SoundON->SetIsOnWithoutNotify(on);
    if (SoundOFF) SoundOFF->SetIsOnWithoutNotify(!on);
}

void SoundControl::MasterVolumeChanged(float level) {
    if (showing) return;
    // Stored before ShowSoundSwitch, which reads the level back from the store. A level of 0.5
    // goes to the mixer as 0.5 * 80 - 80 = -40 dB.
    Vesk::MasterVolume.Set(level);
    SetMixer("MasterVolume", AudioManager::ToDecibels(level));
    ShowSoundSwitch();
}

void SoundControl::MusicVolumeChanged(float level) {
    if (showing) return;
    if (GameManager::IsActive()) GameManager::Instance->SetBackGroundAudioVolume(level);
    // Stored with or without a running game, because AudioManager::MuteMusic takes this level when
    // it unmutes.
    Vesk::MusicVolume.Set(level);
    // A level of 0.2 is reported as "music_low".
    Report("music" + GetSliderLevel(level));
}

void SoundControl::SfxVolumeChanged(float level) {
    if (showing) return;
    Report("sfx" + GetSliderLevel(level));
    if (GameManager::IsActive()) GameManager::Instance->SetEffectAudioVolume(level);
    // A level of 0.5 gives 0.5 * 63 - 60 = -28.5 dB.
    SetMixer("SFXVolume", level * EffectsRangeDecibels + MutedEffectsDecibels);
}

void SoundControl::EngineVolumeChanged(float level) {
    if (showing) return;
    Vesk::EngineVolume.Set(level);
    // On the game over panel the level is stored but the mixer is left as it is.
    if (Scenes::ActiveName() != "GameOverPanel" && AudioManager::instance) AudioManager::instance->ApplyEngineLevel();
}

void SoundControl::SoundOn(bool on) {
    // Acts only when the toggle turns on; the call for one turning off is ignored.
    if (!on || showing) return;
    Report("sound_on");
    MasterVolumeChanged(FullLevel);
    // MasterVolumeChanged has already stored and applied the level, so the slider follows without
    // notifying. The level is always full, as the one held before SoundOff is not kept.
    if (MasterSoundSlider) MasterSoundSlider->SetValueWithoutNotify(FullLevel);
}

void SoundControl::SoundOff(bool on) {
    if (!on || showing) return;
    Report("sound_off");
    MasterVolumeChanged(SilentLevel);
    if (MasterSoundSlider) MasterSoundSlider->SetValueWithoutNotify(SilentLevel);
}

std::string SoundControl::GetSliderLevel(float level) {
    if (level < 0.3f) return "_low";
    if (level > 0.3f && level < 0.7f) return "_meduim";
    return "_high";
}

void SoundControl::Report(const std::string& button) const {
    // One tap goes out as two calls under the same event name, the source first and then the
    // button.
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "source", source, false);
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "button_name", button, true);
}

}  // namespace kerbside
