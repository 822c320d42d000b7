#pragma once

#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Slider;
class Dropdown;

/// The framework's settings dialog: music and effect volumes and the language. The music follows its slider at once
/// and goes back if the dialog is not closed with Ok; Ok keeps both volumes and saves them. Under its target it finds
/// "MusicSlider", "SfxSlider" and "LanguageDropdown".
class Settings : public Singleton<Settings> {
public:
    static void Describe(Type<Settings>& type);

    void Show();
    void MusicVolumeChanged();
    void LanguageChanged(int index);
    void DoneCallback(DialogInstance& dialog);

    Ref<DialogInstance> Dialog;

protected:
    void GameSetup() override;

private:
    Ref<Slider> musicVolume;
    Ref<Slider> sfxVolume;
    Ref<Dropdown> language;
    float oldBackGroundAudioVolume = 0;  ///< 0..1, as the dialog opened
};

}  // namespace kerbside
