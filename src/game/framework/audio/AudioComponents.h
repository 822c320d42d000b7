#pragma once

#include "game/framework/messaging/RunOnMessage.h"
#include "game/gamestructure/messages/GameMessages.h"

namespace kerbside {

class AudioSource;

/// Keeps the audio source of its object at the game's music volume, times `Multiplier`.
class CopyBackgroundVolume : public RunOnMessage<BackgroundVolumeChangedMessage> {
public:
    static void Describe(Type<CopyBackgroundVolume>& type);
    float Multiplier = 1;

protected:
    void OnEnable() override;
    bool RunMethod(BackgroundVolumeChangedMessage& message) override;

private:
    Ref<AudioSource> audioSource;
};

/// Keeps the audio source of its object at the game's effect volume, times `Multiplier`.
class CopyGlobalEffectVolume : public RunOnMessage<EffectVolumeChangedMessage> {
public:
    static void Describe(Type<CopyGlobalEffectVolume>& type);
    float Multiplier = 1;

protected:
    void OnEnable() override;
    bool RunMethod(EffectVolumeChangedMessage& message) override;

private:
    Ref<AudioSource> audioSource;
};

/// Starts or stops the game's music as its object comes and goes.
class StartStopBackgroundMusic : public Component {
public:
    enum class ModeType { None, Play, Stop };
    static void Describe(Type<StartStopBackgroundMusic>& type);
    ModeType Enable = ModeType::Play;
    ModeType Disable = ModeType::None;

private:
    void OnEnable() override { Apply(Enable); }
    void OnDisable() override { Apply(Disable); }
    static void Apply(ModeType mode);
};

}  // namespace kerbside
