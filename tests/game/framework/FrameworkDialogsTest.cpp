/*
 * Tests the pause window and the settings window as a player meets them, mostly by tapping
 * controls found by their path in the scene. The fixture builds both windows beside a game and a
 * dialog manager. A window is shown, given two frames to settle, and then tapped; one more frame
 * carries the effect through. Results are read from shared state such as the game's volumes, the
 * time scale, the stored language and the active scene.
 */
#include "engine/core/FileIo.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Pointing.h"
#include "engine/ui/controls/Slider.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/framework/dialogs/Settings.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

class FrameworkDialogsTest : public PointingTest {
protected:
    FrameworkDialogsTest() {
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", "English");
        // An empty scene under this name gives ExitLevel something to load.
        Provide("scenes/Menu", "[]");
        Build(R"(
- {name: Game, GameManager: {}}
- {name: Dialogs, DialogManager: {}}
- {name: Pause, from: ui/dialogs/PauseWindow}
- {name: Options, from: ui/dialogs/Settings}
)");
    }
    // The assertion leaves only this helper, so after a missing object the calling test carries on
    // without the tap.
    void TapNamed(std::string_view name) {
        const Ref<Object> found = Object::Find(name);
        ASSERT_TRUE(found) << name;
        const std::array<Vec2, 4> corners = found->Get<UiRect>()->ScreenCorners();
        Tap((corners[0] + corners[2]) * 0.5f);
    }
    GameManager& Game() { return *GameManager::Instance; }
};

TEST_F(FrameworkDialogsTest, CancelPutsTheMusicBackAndOkKeepsBothVolumes) {
    Game().SetBackGroundAudioVolume(0.8f);
    Game().SetEffectAudioVolume(0.4f);
    Settings::Instance->Show();
    Step(2);
    Slider& music = The<Slider>("Options/Dialog/Content/MusicRow/MusicSlider");
    Slider& effects = The<Slider>("Options/Dialog/Content/EffectsRow/SfxSlider");
    // The sliders take up the game's current volumes when the window is shown.
    EXPECT_FLOAT_EQ(music.Value(), 0.8f);
    EXPECT_FLOAT_EQ(effects.Value(), 0.4f);

    // Music follows the slider at once so that the player hears the change. Cancel therefore has
    // to put back the 0.8 that was set before the window opened.
    music.SetValue(0.2f);
    EXPECT_FLOAT_EQ(Game().BackGroundAudioVolume(), 0.2f);
    TapNamed("Options/Dialog/Content/Buttons/CancelButton");
    Step();
    EXPECT_FLOAT_EQ(Game().BackGroundAudioVolume(), 0.8f);
    EXPECT_FALSE(Settings::Instance->Dialog->IsShown());

    // The same window is opened a second time, so the cancelled change must not linger in it.
    Settings::Instance->Show();
    Step(2);
    music.SetValue(0.3f);
    effects.SetValue(0.9f);
    EXPECT_FLOAT_EQ(Game().EffectAudioVolume(), 0.4f);  // effects wait for Ok
    TapNamed("Options/Dialog/Content/Buttons/OkButton");
    Step();
    EXPECT_FLOAT_EQ(Game().BackGroundAudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Game().EffectAudioVolume(), 0.9f);
}

TEST_F(FrameworkDialogsTest, TheLanguageListNamesEachLanguageInItself) {
    Settings::Instance->Show();
    Step(2);
    Dropdown& languages = The<Dropdown>("Options/Dialog/Content/LanguageRow/LanguageDropdown");
    // The names stand in the order of their indices, and each is written in its own language
    // whatever the current one is.
    EXPECT_THAT(languages.Options(),
                testing::ElementsAre("English", "Français", "Deutsch", "Español", "Русский", "العربية"));
    EXPECT_EQ(languages.Value(), 0);
    // Counting from 0, index 4 is the Russian entry. The language is set and stored under its
    // English name, not the name shown in the list.
    languages.SetValue(4);
    Step();
    EXPECT_EQ(GlobalLocalisation::Language(), "Russian");
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
}

TEST_F(FrameworkDialogsTest, ThePauseMenuShowsItsChoicesAndResumesByTap) {
    PauseWindow::Instance->Show();
    Step(2);
    EXPECT_TRUE(Named("Pause/Dialog/Content/Restart").IsActive());
    // The template holds a Quit choice too, but in this scene it stays hidden.
    EXPECT_FALSE(Named("Pause/Dialog/Content/Quit").IsActive());
    // The pause window is a dialog as well, so showing it through its own class still counts with
    // the manager.
    EXPECT_EQ(DialogManager::Instance->Count, 1);
    TapNamed("Pause/Dialog/Content/Resume");
    Step();
    EXPECT_EQ(DialogManager::Instance->Count, 0);
    EXPECT_FALSE(Named("Pause/Dialog").IsActiveSelf());
}

TEST_F(FrameworkDialogsTest, APauseButtonStopsTheLevelUntilResumeIsTapped) {
    // Takes the place of the fixture's scene, because this test needs a level that runs and a
    // button to pause it.
    Build(R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic}}
- {name: Dialogs, DialogManager: {}}
- {name: Level, LevelManager: {AutoStart: true}}
- {name: Pause, from: ui/dialogs/PauseWindow}
- name: Hud
  Canvas: {}
  children:
    - {name: PauseButton, UiRect: {anchoredPosition: [560, 300], sizeDelta: [64, 64]}, Image: {}, Button: {},
       OnButtonClickPauseLevel: {}}
)");
    Step();
    TapNamed("Hud/PauseButton");
    Step();
    // Time stands still from here on, so the tap on Resume and the closing of the window have to
    // work without scaled time.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PauseWindow::Instance->Dialog->IsShown());
    TapNamed("Pause/Dialog/Content/Resume");
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LevelManager::Instance->IsLevelRunning());
    EXPECT_FALSE(PauseWindow::Instance->Dialog->IsShown());
}

TEST_F(FrameworkDialogsTest, ThePauseMenuOpensTheSettings) {
    PauseWindow::Instance->Show();
    Step(2);
    TapNamed("Pause/Dialog/Content/Options");
    Step();
    EXPECT_TRUE(Settings::Instance->Dialog->IsShown());
}

TEST_F(FrameworkDialogsTest, LeavingALessonGoesBackToItsMenuAtFullSpeed) {
    for (const GameMode mode : {GameMode::Open_World, GameMode::Academy}) {
        VeskGameConstants::gameMode.Set(mode);
        // Imitates leaving from a paused game. ExitLevel must set the scale back to 1, or the menu
        // would open with its time stopped.
        Time::SetScale(0);
        PauseWindow::Instance->ExitLevel();
        EXPECT_EQ(Time::Scale(), 1);
        // Academy returns to its own menu, and Open_World to the free drive one.
        EXPECT_EQ(VeskGameConstants::MainMenuState(),
                  mode == GameMode::Academy ? MENUSTATE::Academy_Menu : MENUSTATE::FreeDrive_Menu);
    }
    // The new scene becomes active on a later frame, which is why the pause window can still be
    // used in both rounds of the loop.
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(FrameworkDialogsTest, LookLikeTheGame) {
    PauseWindow::Instance->Show();
    Step(2, Drawing::Draw);
    const Picture pause = Draw(1280, 720);
    // Closes the pause window first, so that it does not cover the settings in the second picture.
    PauseWindow::Instance->Dialog->DoneFinished();
    Settings::Instance->Show();
    Step(2, Drawing::Draw);
    const Picture settings = Draw(1280, 720);
    // The variable names a folder for both pictures. Write results are ignored, so a folder that
    // cannot be written to does not fail the test.
    if (const char* folder = std::getenv("KERBSIDE_SHOTS")) {
        (void)WriteFile(std::string(folder) + "/pause.png", pause.EncodePng());
        (void)WriteFile(std::string(folder) + "/settings.png", settings.EncodePng());
    }
    const Color panel = At(settings, {340, 360});
    EXPECT_GT(panel.r + panel.g + panel.b, 2.9f);
}

}  // namespace
}  // namespace kerbside
