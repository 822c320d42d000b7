/*
 * Drives the controls, ABS and sound settings widgets through small pages built from text, and
 * checks what each change stores, what it does to the mixer and which tap it reports. A test moves
 * a slider or a toggle, the page's onValueChanged entries call the widget, and the result is read
 * back from the stored constants, the mixer and the recorded lines in sent. Stored values are set
 * before the page is built, because the widgets take their first state from them.
 */
#include "Recorder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/gamestructure/GameManager.h"
#include "game/settings/SettingWidgets.h"
#include "game/settings/SoundControl.h"
#include "game/shell/AudioManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

// Wheel and Buttons pass 0 and 1, their places in ControlToggles, so that list and these numbers
// have to change together. SourceForEvent and Screenname end up as the source of the reported
// taps, here pause and settings.
constexpr std::string_view ControlsPage = R"(
- name: Page
  ControlSelect: {ControlToggles: [./Wheel, ./Buttons], FlipToggle: ./Flip, SteerSensitivity: ./Steps,
                  ManualToggleStatus: ./Gears, SourceForEvent: pause}
  children:
    - {name: Wheel, UiRect: {}, Toggle: {onValueChanged: [{target: /Page, call: ControlSelect.SetControlTypeForToggle, with: 0}]}}
    - {name: Buttons, UiRect: {}, Toggle: {onValueChanged: [{target: /Page, call: ControlSelect.SetControlTypeForToggle, with: 1}]}}
    - {name: Flip, UiRect: {}, Toggle: {onValueChanged: [{target: /Page, call: ControlSelect.SelectDrivingType}]}}
    - {name: Steps, UiRect: {}, Slider: {onValueChanged: [{target: /Page, call: ControlSelect.SelectSteeringSensitivity}]}}
    - {name: Gears, UiRect: {}, Text: {}}
- name: Abs
  UiRect: {}
  Toggle: {}
  ABSToggle: {Screenname: settings}
)";

constexpr std::string_view SoundPage = R"(
- name: Page
  SoundControl: {MasterSoundSlider: ./Master, SfxSlider: ./Effects, SoundON: ./On, SoundOFF: ./Off, source: sounds}
  children:
    - {name: Master, UiRect: {}, Slider: {}}
    - {name: Effects, UiRect: {}, Slider: {onValueChanged: [{target: /Page, call: SoundControl.SfxVolumeChanged}]}}
    - {name: On, UiRect: {}, Toggle: {onValueChanged: [{target: /Page, call: SoundControl.SoundOn}]}}
    - {name: Off, UiRect: {}, Toggle: {onValueChanged: [{target: /Page, call: SoundControl.SoundOff}]}}
)";

class SettingWidgetsTest : public SettingsSceneTest {
protected:
    void Open(std::string_view page) {
        BuildPage(page);
        Step();
        // Drops what the opening itself reported, so that Taps shows what the test does
        // afterwards.
        sent.clear();
    }
    // Keeps the tap events and cuts off their first 18 characters, the 17 of the event name and
    // the space after it. What remains starts at source=, and other events sent by the same action
    // cannot disturb a comparison.
    std::vector<std::string> Taps() {
        std::vector<std::string> taps;
        for (const std::string& line : sent)
            if (line.starts_with("tap_screen_button")) taps.push_back(line.substr(18));
        return taps;
    }
};

TEST_F(SettingWidgetsTest, LevelTextsOfSensitivityAndVolume) {
    // The texts do not follow the order of the steps: 2 gives _low, 3 gives _high and 4 gives
    // _meduim. The spelling is matched exactly, since the text becomes the end of a reported
    // button name.
    const std::pair<int, std::string_view> steps[] = {{0, "_low"},    {2, "_low"},  {3, "_high"}, {4, "_meduim"},
                                                      {6, "_meduim"}, {7, "_high"}, {10, "_high"}};
    for (const auto& [step, text] : steps) EXPECT_EQ(ControlSelect::GetSliderLevel(step), text) << step;
    const std::pair<float, std::string_view> levels[] = {
        {0.29f, "_low"}, {0.3f, "_high"}, {0.5f, "_meduim"}, {0.7f, "_high"}, {1, "_high"}};
    for (const auto& [level, text] : levels) EXPECT_EQ(SoundControl::GetSliderLevel(level), text) << level;
}

TEST_F(SettingWidgetsTest, TheControlsPageStoresEachChoiceReportsItAndKeepsSensitivityPerCar) {
    Vesk::CurrentControlType.Set(1);
    BuildPage(ControlsPage);
    Step(2);
    // Opening a page with control toggles reports the stored scheme once, and nothing else.
    EXPECT_THAT(sent, testing::Contains("tap_screen_button source=pause button_name=touchbuttons"));
    EXPECT_TRUE(The<Toggle>("Page/Buttons").IsOn());
    sent.clear();

    The<Toggle>("Page/Wheel").SetIsOn(true);
    The<Toggle>("Page/Flip").SetIsOn(false);
    // Step 4 reads _meduim, and that text brings its own underscore, hence the two in a row in the
    // reported name.
    The<Slider>("Page/Steps").SetValue(4);
    Step();
    EXPECT_EQ(Vesk::CurrentControlType(), 0);
    EXPECT_EQ(Vesk::CurrentDrivingType(), static_cast<int>(DrivingType::RIGHTHAND));
    EXPECT_EQ(Vesk::tiltSensitivity(), 4);
    EXPECT_EQ(Taps(),
              (std::vector<std::string>{"source=pause button_name=steering", "source=pause button_name=flip_off",
                                        "source=pause button_name=steering_sensitivity__meduim"}));

    // This test does not set the gearbox choice itself, so it reads it first and checks the call
    // as a reversal.
    const bool manual = Vesk::IsManualTransmission();
    The<ControlSelect>("Page").SelectManualTransmission();
    EXPECT_EQ(Vesk::IsManualTransmission(), !manual);
    EXPECT_EQ(The<Text>("Page/Gears").GetText(), manual ? "OFF" : "ON");

    // Each car keeps its own step; a car never set shows the middle one.
    Vesk::CurrentCar.Set("hm_911_002");
    // Reads the store again for the car now selected, so the slider goes from the 4 chosen above
    // to 5.
    The<ControlSelect>("Page").Initialize();
    EXPECT_EQ(The<Slider>("Page/Steps").Value(), 5);
}

TEST_F(SettingWidgetsTest, TheAbsToggleReportsOnlyChangesMadeAfterItShows) {
    // Starting from off makes the later SetIsOn(true) a real change, which is what the toggle
    // reports.
    Vesk::ABSOn.Set(false);
    Open(ControlsPage);
    EXPECT_FALSE(The<Toggle>("Abs").IsOn());
    EXPECT_TRUE(Taps().empty());
    The<Toggle>("Abs").SetIsOn(true);
    Step();
    EXPECT_TRUE(Vesk::ABSOn());
    EXPECT_EQ(Taps(), (std::vector<std::string>{"source=settings button_name=abs_on"}));
}

TEST_F(SettingWidgetsTest, EffectsSpanTheMixerAndSoundOffSilencesTheMasterUntilTurnedOn) {
    Open(SoundPage);
    AudioMixer& mixer = *AudioManager::instance->Mixer;
    // The slider's 0 to 1 spans 63 decibels on the mixer, from -60 to 3, while GameManager keeps
    // the plain slider value.
    The<Slider>("Page/Effects").SetValue(0);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SFXVolume"), -60);
    The<Slider>("Page/Effects").SetValue(1);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SFXVolume"), 3);
    EXPECT_FLOAT_EQ(GameManager::Instance->EffectAudioVolume(), 1);

    The<Toggle>("Page/Off").SetIsOn(true);
    EXPECT_FLOAT_EQ(Vesk::MasterVolume(), 0);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MasterVolume"), -80);
    // Running the setup again shows that the stored 0 is enough to bring back Off. It sends no
    // tap, as the exact list at the end proves, and it leaves On unset, so that switching it on
    // below is a change.
    The<SoundControl>("Page").InitialSetup();
    EXPECT_TRUE(The<Toggle>("Page/Off").IsOn());
    EXPECT_FALSE(The<Toggle>("Page/On").IsOn());

    The<Toggle>("Page/On").SetIsOn(true);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MasterVolume"), 0);
    EXPECT_THAT(Taps(),
                testing::ElementsAre("source=sounds button_name=sfx_low", "source=sounds button_name=sfx_high",
                                     "source=sounds button_name=sound_off", "source=sounds button_name=sound_on"));
}

}  // namespace
}  // namespace kerbside
