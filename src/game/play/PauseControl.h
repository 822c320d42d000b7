#pragma once

namespace kerbside {

/// Pausing the running level: the time scale goes to 0 and the pause dialog opens; resuming restores the scale the
/// level had. Pausing is refused while a loading screen is up.
namespace PauseControl {

bool IsLevelPaused();
void PauseLevel(bool showPauseDialog, float timeScale);
/// The pause dialog's resume, or the level's own when no dialog is open.
void Resume();
/// Restores the time scale and marks the level running; the dialog closes itself.
void ResumeLevel();
/// A new level starts unpaused.
void Reset();

}  // namespace PauseControl
}  // namespace kerbside
