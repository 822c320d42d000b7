/*
 * Button handlers for the older level scenes: they toggle a panel, ask for an ad or load a scene,
 * and keep no state between calls.
 */
#include "game/play/OlderLevelScreens.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/services/VeskAdHelper.h"

namespace kerbside {
namespace {

// Without an ad helper the request is dropped and the caller carries on.
void AskForInterstitial() {
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
}

}  // namespace

void GamePlay::Describe(Type<GamePlay>& type) {
    type.Field("pauseScreenPanel", &GamePlay::pauseScreenPanel)
        .Method("PauseGame", &GamePlay::PauseGame)
        .Method("ResumeGame", &GamePlay::ResumeGame)
        .Method("GameOverWin", &GamePlay::GameOverWin)
        .Method("GameOverLose", &GamePlay::GameOverLose)
        .Method("OpenLevelSelect", &GamePlay::OpenLevelSelect)
        .Method("Retry", &GamePlay::Retry);
}

// Only the panel changes; the time scale is left as it is.
void GamePlay::PauseGame() {
    if (pauseScreenPanel) pauseScreenPanel->SetActive(true);
}

void GamePlay::ResumeGame() {
    if (pauseScreenPanel) pauseScreenPanel->SetActive(false);
}

void GamePlay::GameOverWin() { Scenes::Load("GameOver"); }

// Loads the same scene as a win and hands over no result itself.
void GamePlay::GameOverLose() { Scenes::Load("GameOver"); }

void GamePlay::OpenLevelSelect() { AskForInterstitial(); }

void GamePlay::Retry() {
    AskForInterstitial();
    Scenes::Load("GamePlay");
}

void ResetLevel::Describe(Type<ResetLevel>& type) { type.Method("Reset", &ResetLevel::Reset); }

// Reloads whichever scene is active, so the button works in any scene without knowing its name.
void ResetLevel::Reset() { Scenes::Load(Scenes::ActiveName()); }

}  // namespace kerbside
