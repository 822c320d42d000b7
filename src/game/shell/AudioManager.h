#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The persistent owner of the game's mixer. So far only what pausing a level needs: muting the sound effects.
class AudioManager : public Component {
public:
    static void Describe(Type<AudioManager>& type);

    /// The first live one; a later one while it lives does not replace it.
    static inline Ref<AudioManager> instance;

    Asset<AudioMixer> Mixer;

    /// "SFXVolume" at -60 dB while on; otherwise the game manager's effect volume mapped onto -60..3 dB.
    void MuteSfx(bool isOn);

protected:
    void OnCreate() override;
};

}  // namespace kerbside
