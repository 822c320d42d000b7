/*
 * Routes pause and resume calls to the LevelManager when there is one, and otherwise keeps its own
 * flag and saved time scale. The two sets of state are separate: the local pair is not updated
 * while a manager handles the calls.
 */
#include "game/play/PauseControl.h"

#include "engine/core/Time.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside::PauseControl {

namespace {
// A level scene without the level manager pauses by itself, the same way.
bool paused = false;
float scaleBefore = 1;
}  // namespace

bool IsLevelPaused() { return LevelManager::Instance ? LevelManager::Instance->IsLevelPaused() : paused; }

void PauseLevel(bool showPauseDialog, float timeScale) {
    if (LevelManager::Instance) {
        LevelManager::Instance->PauseLevel(showPauseDialog, timeScale);
        return;
    }
    // Refusing a second pause protects scaleBefore: pausing twice at 0 would save 0 and leave the
    // level frozen after resuming.
    if (LoadingVisualiser::instance || paused) return;
    paused = true;
    scaleBefore = Time::Scale();
    Time::SetScale(timeScale);
    if (showPauseDialog && PauseWindow::Instance) PauseWindow::Instance->Show();
}

void Resume() {
    // An open dialog does the resuming itself, so ResumeLevel is not called here as well.
    if (PauseWindow::Instance && PauseWindow::Instance->Dialog && PauseWindow::Instance->Dialog->IsShown()) {
        PauseWindow::Instance->Resume();
        return;
    }
    ResumeLevel();
}

void ResumeLevel() {
    if (LevelManager::Instance) {
        LevelManager::Instance->ResumeLevel();
        return;
    }
    if (!paused) return;
    paused = false;
    Time::SetScale(scaleBefore);
}

// Leaves the time scale alone, unlike ResumeLevel.
void Reset() { paused = false; }

}  // namespace kerbside::PauseControl
