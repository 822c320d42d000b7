#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Slider;
class Toggle;

/// The sound block of a settings page: master, music, effects and engine levels, and sound on or off. Levels are
/// 0..1 on the sliders and in the store; the mixer of the persistent AudioManager hears them in decibels at once,
/// so a change made from a lesson's pause is heard in that lesson.
class SoundControl : public Component {
public:
    static void Describe(Type<SoundControl>& type);

    void InitialSetup();
    void MasterVolumeChanged(float level);
    void MusicVolumeChanged(float level);
    void SfxVolumeChanged(float level);
    void EngineVolumeChanged(float level);
    void SoundOn(bool on);
    void SoundOff(bool on);
    /// "_low" below 0.3, "_meduim" strictly between 0.3 and 0.7, "_high" otherwise, as the reports spell them.
    static std::string GetSliderLevel(float level);

    Ref<Slider> MasterSoundSlider, MusicSlider, SfxSlider, EngineSlider;
    Ref<Toggle> SoundON, SoundOFF;
    std::string source;

private:
    void OnCreate() override;
    void Report(const std::string& button) const;
    void ShowSoundSwitch();

    bool showing = false;  ///< true while InitialSetup fills the controls
};

}  // namespace kerbside
