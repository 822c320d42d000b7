/*
 * Drives the pause menu: its buttons reach the level manager, scene loading, analytics and ads
 * from here. GameSetup fetches the dialog and installs a hook in LevelDialogs, through which code
 * elsewhere can open the window without knowing this class. Show uses that dialog, so GameSetup
 * has to run first. Resume closes the dialog, while Restart and ExitLevel leave by loading a
 * scene.
 */
#include "game/framework/dialogs/PauseWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/Settings.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// One event is built over several calls, one parameter each, and just the last call passes true.
// ExitLevel follows the same pattern for its own event.
void LogPauseTap(const char* button) {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "pause", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", button, true);
}

}  // namespace

std::string ActiveSceneWithoutIdentifier() {
    std::string scene = Scenes::ActiveName();
    const std::string prefix = GameManager::GetIdentifierBase() + "-";
    // With the identifier "Abc", "Abc-Level" becomes "Level". An empty identifier leaves the
    // prefix as "-" alone, size 1, and the name is then returned unchanged.
    if (prefix.size() > 1 && scene.starts_with(prefix)) scene.erase(0, prefix.size());
    return scene;
}

void PauseWindow::Describe(Type<PauseWindow>& type) {
    type.Field("alwaysResetTimeScale", &PauseWindow::alwaysResetTimeScale)
        .Field("showRestart", &PauseWindow::showRestart)
        .Field("showOptions", &PauseWindow::showOptions)
        .Field("showExitLevel", &PauseWindow::showExitLevel)
        .Field("showQuit", &PauseWindow::showQuit)
        .Method("Show", &PauseWindow::Show)
        .Method("Resume", &PauseWindow::Resume)
        .Method("Restart", &PauseWindow::Restart)
        .Method("Options", &PauseWindow::Options)
        .Method("ExitLevel", &PauseWindow::ExitLevel)
        .Method("Quit", &PauseWindow::Quit);
}

void PauseWindow::GameSetup() {
    Dialog = Get<DialogInstance>();
    // The hook captures nothing and looks up Instance on each call, so it does nothing when no
    // window exists. Show is virtual, so a derived window's own version runs.
    LevelDialogs::ShowPauseWindow = [] {
        if (Instance) Instance->Show();
    };
}

void PauseWindow::GameDestroy() { LevelDialogs::ShowPauseWindow = nullptr; }

void PauseWindow::Show() {
    const std::pair<const char*, bool> choices[] = {
        {"Restart", showRestart}, {"Options", showOptions}, {"ExitLevel", showExitLevel}, {"Quit", showQuit}};
    for (const auto& [name, shown] : choices) {
        // Applied on each opening; a button the scene does not have is skipped.
        if (const Ref<Object> child = Owner().FindDescendant(name)) child->SetActive(shown);
    }
    Dialog->Show();
}

void PauseWindow::Resume() {
    LogPauseTap("resume");
    // Both managers are optional, so the dialog still closes in a scene that lacks them.
    if (LevelManager::Instance) LevelManager::Instance->ResumeLevel();
    // The pause muted the effects; resuming without this would leave the level silent.
    if (AudioManager::instance) AudioManager::instance->MuteSfx(false);
    Dialog->Done();
}

void PauseWindow::Restart() {
    // Done before the load, so that the level does not start again at a scale left by the pause.
    if (alwaysResetTimeScale) Time::SetScale(1);
    LogPauseTap("replay");
    GameManager::LoadSceneWithTransitions(ActiveSceneWithoutIdentifier());
}

void PauseWindow::Options() {
    if (Settings::Instance) Settings::Instance->Show();
}

void PauseWindow::ExitLevel() {
    if (alwaysResetTimeScale) Time::SetScale(1);
    VeskAdHelper::ToggleBanner(false);
    VeskFirebaseHelper::LogFireBaseEvent("abandon_level", "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent("abandon_level", "level", VeskGameConstants::LastPlayedLevelNo(), false);
    VeskFirebaseHelper::LogFireBaseEvent("abandon_level", "end_reason", "pause_level_button", true);
    LogPauseTap("level_select");
    // Both modes load the same scene, so the menu state is set before the load to tell them apart.
    switch (VeskGameConstants::gameMode()) {
        case GameMode::Academy:
            VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
            Scenes::Load("Menu");
            break;
        case GameMode::Open_World:
            VeskGameConstants::MainMenuState.Set(MENUSTATE::FreeDrive_Menu);
            Scenes::Load("Menu");
            break;
    }
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
}

void PauseWindow::Quit() {
    // State is saved before the quit is requested; without a game manager the quit still goes
    // ahead.
    if (GameManager::Instance) GameManager::Instance->SaveState();
    Engine::Current().RequestQuit();
}

}  // namespace kerbside
