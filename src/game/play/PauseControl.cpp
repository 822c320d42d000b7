#include "game/play/PauseControl.h"

#include "engine/core/Time.h"
#include "game/play/TazuPauseWindow.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside::PauseControl {

namespace {
bool paused = false;
float scaleBefore = 1;
}  // namespace

bool IsLevelPaused() { return paused; }

void PauseLevel(bool showPauseDialog, float timeScale) {
    if (LoadingVisualiser::instance) return;
    if (paused) return;
    paused = true;
    scaleBefore = Time::Scale();
    Time::SetScale(timeScale);
    if (showPauseDialog && TazuPauseWindow::instance) TazuPauseWindow::instance->Show();
}

void Resume() {
    if (TazuPauseWindow::instance && TazuPauseWindow::instance->IsShown()) {
        TazuPauseWindow::instance->Resume();
        return;
    }
    ResumeLevel();
}

void ResumeLevel() {
    if (!paused) return;
    paused = false;
    Time::SetScale(scaleBefore);
}

void Reset() { paused = false; }

}  // namespace kerbside::PauseControl
