#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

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
