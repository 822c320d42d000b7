#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Slider;

/// The older pause panel of the scene "Pause", which the settings screen brings back after a pause: resume,
/// confirmations for leaving, restarting and the garage, and the steering sensitivity of the current car.
class Pause : public Component {
public:
    static void Describe(Type<Pause>& type);

    static inline Ref<Pause> pause;
    static inline bool inPause = false;

    void ChangeSensitivity();
    void Resume();
    void Home();
    void LevelSelect();
    void Yes();
    void No();
    void Restart();
    void RestartYes();
    void RestartNo();
    void OpenSettings();
    void AskGoToGarage();
    void GoToGarageYes();
    void GoToGarageNo();

    Ref<Object> pausePanel;
    Ref<Object> reallyWantToQuitPanel;
    Ref<Object> reallyWantToRestartPanel;
    Ref<Object> reallyWantToGoToGaragePanel;
    bool OnClickedLevelHome = false;
    Ref<Slider> sensitivitySlider;
    Ref<Image> CarOnGarageBtn;  // shows one of the pictures "1" to "9" at random
    std::array<std::string, 2> quitTextOptions;
    // Laid out in the scene; the code leaves them alone.
    Ref<Object> lhcSelectBtn, lhcSelectedBtn, rhcSelectBtn, rhcSelectedBtn, CarUnlockBlip, sfxSlider, musicSlider;

    /// The garage button's pictures are the texture resources named by these whole numbers.
    static constexpr int FirstGaragePicture = 1, LastGaragePicture = 9;

private:
    void OnCreate() override;
};

/// Hides the banner whenever its object is shown.
class PausebannerHide : public Component {
public:
    static void Describe(Type<PausebannerHide>&) {}

private:
    void OnEnable() override;
};

}  // namespace kerbside
