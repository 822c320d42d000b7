#pragma once

#include <string>

#include "game/framework/dialogs/PauseWindow.h"

namespace kerbside {

class SegmentedControl;

/// The level's pause dialog, opened by the HUD's pause button, the back key and a lost focus through the level
/// manager. It freezes the level, mutes the effects, hides the driving controls and offers resume, restart, the menu
/// and two tabs: the controls (hand, wheel or buttons, transmission) and the sounds. It sits on the dialog it shows.
class TazuPauseWindow : public PauseWindow {
public:
    static void Describe(Type<TazuPauseWindow>& type);

    void Show() override;
    void Resume() override;
    void Restart() override;
    void Controls();
    void Sounds();
    void ControlPanelShow(bool show);
    void SoundPanelShow(bool show);
    void LoadLevel();

    // The controls tab.
    void LeftHand();
    void RightHand();
    void WheelSteering();
    void ButtonSteering();
    void ManualGears(bool manual);
    // The same by the tab's two-way choices: 0 is the first option, 1 the second.
    void ChooseHand(int option);
    void ChooseSteering(int option);
    void ChooseGears(int option);
    void ChooseTab(int option);  // 0 the controls, 1 the sounds

    std::string LevelScene;  // a level scene's name, with "{}" for the level number
    Ref<Object> ControlPanel;
    Ref<Object> SoundPanel;
    Ref<Object> PauseMessage;
    Ref<Object> RestartButton;
    Ref<SegmentedControl> handChoice, steeringChoice, gearsChoice, tabChoice;

private:
    void ApplyDrivingSettings();
    void ShowDrivingSettings();
    Task RestartAndLoadLevel();
};

}  // namespace kerbside
