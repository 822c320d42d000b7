#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// The level's pause dialog, opened by the HUD's pause button, the back key and a lost focus. It freezes the level,
/// hides the driving controls and offers resume, restart and two tabs: the controls (hand, wheel or buttons,
/// transmission) and the sounds.
class TazuPauseWindow : public Component {
public:
    static void Describe(Type<TazuPauseWindow>& type);

    static inline Ref<TazuPauseWindow> instance;

    void Show();
    void Resume();
    void Restart();
    void Controls();
    void Sounds();
    void ControlPanelShow(bool show);
    void SoundPanelShow(bool show);
    bool IsShown() const;

    // The controls tab.
    void LeftHand();
    void RightHand();
    void WheelSteering();
    void ButtonSteering();
    void ManualGears(bool manual);

    std::string LevelScene;
    Ref<Object> DialogInstance;  // the dialog it shows
    Ref<Object> ControlPanel;
    Ref<Object> SoundPanel;
    Ref<Object> PauseMessage;
    Ref<Object> RestartButton;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ApplyDrivingSettings();
};

}  // namespace kerbside
