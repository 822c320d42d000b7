/*
 * Turns stored levels and the player's driving into mixer parameters. isFadeInSFX holds the
 * present balance: true while the engine is up and the music down. UserActionHappened sets it and
 * starts the idle check, UserIsIdle clears it once the car is slow, and both go through one fade
 * task that moves the two parameters together. SetLevelValues resets the balance around the start
 * of a level.
 */
#include "game/shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/shell/ShellSeams.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view MasterVolume = "MasterVolume";
constexpr std::string_view SFXVolume = "SFXVolume";
constexpr std::string_view GameMusicVolume = "GameMusicVolume";
constexpr std::string_view EngineVolume = "EngineVolume";
constexpr float SilentDecibels = -80;
constexpr float MutedEffectsDecibels = -60;
constexpr float EffectsRangeDecibels = 63;  // the effect volume 0..1 spans -60 to +3 dB
constexpr float FullDecibels = 0;
constexpr float StandingStillSpeed = 2;  // as the dashboard shows it
constexpr std::string_view IdleCheck = "UserIsIdle";

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("audioMaster", &AudioManager::Mixer)
        .Field("Mixer", &AudioManager::Mixer)
        .Field("CarEngineMixer", &AudioManager::CarEngineMixer)
        .Field("MenuMusicMixer", &AudioManager::MenuMusicMixer)
        .Field("InGameMusicMixer", &AudioManager::InGameMusicMixer)
        .Field("SFXMixer", &AudioManager::SFXMixer)
        .Field("BGAudio", &AudioManager::BGAudio)
        .Field("honkAudio", &AudioManager::honkAudio)
        .Field("blipAudio", &AudioManager::blipAudio)
        .Field("timeToFadeInOut", &AudioManager::timeToFadeInOut)
        .Field("timeToUserIdle", &AudioManager::timeToUserIdle)
        .Field("minBGVolume", &AudioManager::minBGVolume)
        .Field("minSFXVolume", &AudioManager::minSFXVolume)
        .Field("maxBGVolume", &AudioManager::maxBGVolume)
        .Field("maxSFXVolume", &AudioManager::maxSFXVolume)
        .Method("MuteSfx", &AudioManager::MuteSfx)
        .Method("MuteMusic", &AudioManager::MuteMusic)
        .Method("UserActionHappened", &AudioManager::UserActionHappened);
}

void AudioManager::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void AudioManager::OnStart() {
    if (Mixer) Mixer->SetFloat(MasterVolume, ToDecibels(VeskGameConstants::MasterVolume()));
}

void AudioManager::OnApplicationPause(bool paused) {
    if (!Mixer) return;
    // On return the level is read from the store again, so no level has to be remembered over the
    // pause.
    Mixer->SetFloat(MasterVolume, paused ? SilentDecibels : ToDecibels(VeskGameConstants::MasterVolume()));
}

float AudioManager::EngineTrimDecibels() {
    constexpr float ShippedLevel = 0.5f;
    constexpr float Loudest = 6;
    const float level = VeskGameConstants::EngineVolume();
    // The logarithm has no finite value at 0, so 0 and below count as silent.
    if (level <= 0) return SilentDecibels;
    // The trim is relative to the shipped level: 0.5 gives 0 dB, 0.25 about -6 dB, and 1 about
    // +6.02 dB, cut to 6.
    return std::clamp(20 * std::log10(level / ShippedLevel), SilentDecibels, Loudest);
}

void AudioManager::ApplyEngineLevel() {
    if (!Mixer || !ShellSeams::IsInLevel()) return;
    // The trim is added to the target of the present balance. With the default minSFXVolume of 0.5
    // and a shipped engine level, a resting engine gets -40 + 0 = -40 dB.
    Mixer->SetFloat(EngineVolume, ToDecibels(isFadeInSFX ? maxSFXVolume : minSFXVolume) + EngineTrimDecibels());
}

void AudioManager::MuteSfx(bool isOn) {
    if (!Mixer) return;
    const float effects = GameManager::IsActive() ? GameManager::Instance->EffectAudioVolume() : 1;
    // Unmuting returns to the running game's effects level, or to 1 without a game, which is 63 -
    // 60 = +3 dB.
    Mixer->SetFloat(SFXVolume, isOn ? MutedEffectsDecibels : effects * EffectsRangeDecibels + MutedEffectsDecibels);
}

void AudioManager::MuteMusic(bool isOn) {
    if (!GameManager::IsActive()) return;
    // Music is muted through the game's own volume, not the mixer, and comes back at the stored
    // level.
    GameManager::Instance->SetBackGroundAudioVolume(isOn ? 0 : VeskGameConstants::MusicVolume());
}

void AudioManager::AudioDefaultValuesSetForFadeInSFX() { SetLevelValues(SilentDecibels); }

void AudioManager::AudioStartLevelValuesSetForFadeInSFX() { SetLevelValues(FullDecibels); }

void AudioManager::SetLevelValues(float engineDecibels) {
    // Reset ahead of the guard, so the next pedal press can start a fade even if the mixer was not
    // touched here.
    isFadeInSFX = false;
    if (!Mixer || !ShellSeams::IsInLevel()) return;
    Mixer->SetFloat(GameMusicVolume, FullDecibels);
    // Silence is passed on untrimmed; a loud engine setting would otherwise lift -80 dB to -74 dB.
    Mixer->SetFloat(EngineVolume,
                    engineDecibels > SilentDecibels ? engineDecibels + EngineTrimDecibels() : engineDecibels);
}

void AudioManager::UserActionHappened() {
    // While the engine is already up, further presses change nothing and do not restart the idle
    // check.
    if (!ShellSeams::IsInLevel() || isFadeInSFX) return;
    // The check from an earlier drive keeps repeating after the car has stood still, so it is
    // cancelled to leave one running.
    CancelDelayed(IdleCheck);
    Repeat(std::string(IdleCheck), timeToUserIdle, timeToUserIdle, [this] { UserIsIdle(); });
    FadeInOutCarSoundSFX(true);
}

void AudioManager::UserIsIdle() {
    const std::optional<float> speed = ShellSeams::PlayerCarSpeed();
    // Without a speed reading the balance stays as it is. A speed of exactly 2 still counts as
    // moving.
    if (ShellSeams::IsInLevel() && speed && *speed < StandingStillSpeed) FadeInOutCarSoundSFX(false);
}

void AudioManager::FadeInOutCarSoundSFX(bool fadeIn) {
    if (fadeIn == isFadeInSFX) return;
    isFadeInSFX = fadeIn;
    // Two fades at once would both write the same parameters each frame, so the old one stops
    // first.
    FadeInOutCarSoundSFXCoroutineRef.Stop();
    FadeInOutCarSoundSFXCoroutineRef = Start(FadeCarSound(fadeIn));
}

float AudioManager::Read(std::string_view parameter, float fallback) const {
    return Mixer ? Mixer->GetFloat(parameter).value_or(fallback) : fallback;
}

Task AudioManager::FadeCarSound(bool fadeIn) {
    while (!Mixer) co_await NextFrame();
    // Starting from the mixer's present values lets a fade that is reversed halfway go on from
    // where it stands, without a jump.
    const float musicFrom = Read(GameMusicVolume, ToDecibels(maxBGVolume));
    const float engineFrom = Read(EngineVolume, ToDecibels(maxSFXVolume));
    const float musicTo = fadeIn ? ToDecibels(minBGVolume) : ToDecibels(maxBGVolume);
    const float engineTo = (fadeIn ? ToDecibels(maxSFXVolume) : ToDecibels(minSFXVolume)) + EngineTrimDecibels();
    const float started = Time::RealNow();
    for (;;) {
        // A fade time of 0 or less gives t = 1, which sets the targets at once and avoids the
        // division. With 1 s, music going from 0 to -40 dB stands at -10 dB after 0.25 s.
        const float t = timeToFadeInOut > 0 ? Clamp01((Time::RealNow() - started) / timeToFadeInOut) : 1;
        Mixer->SetFloat(GameMusicVolume, Lerp(musicFrom, musicTo, t));
        Mixer->SetFloat(EngineVolume, Lerp(engineFrom, engineTo, t));
        // Tested after the writes, so the exact targets are set before the task ends.
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

Asset<AudioClip> AudioManager::AnyTheme() const {
    if (BGAudio.empty()) return nullptr;
    // The shared source does not advance, so two calls with no other draw between them return the
    // same clip.
    RandomSource copy = Random::source;
    return BGAudio[static_cast<size_t>(copy.Range(0, static_cast<int>(BGAudio.size())))];
}

}  // namespace kerbside
