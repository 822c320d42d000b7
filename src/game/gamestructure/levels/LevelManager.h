#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Level;

/// Where the level manager's dialogs come from: the framework's pause window and game-over dialog install
/// themselves here when their scene holds them. Without one, nothing is shown and a warning says so.
struct LevelDialogs {
    static inline std::function<void()> ShowPauseWindow;
    static inline std::function<void(bool isWon)> ShowGameOver;
};

/// Runs the current level of a level scene: starts and ends it, pauses it with the time scale (not while the loading
/// screen is up) and resumes it, announces each step on the bus, ends it with the game-over dialog after a delay,
/// and, when the scene turns them on, checks win and lose conditions every frame.
/// The level is always the selected one of the game manager's current level list.
class LevelManager : public Singleton<LevelManager> {
public:
    static void Describe(Type<LevelManager>& type);

    /// The game manager's current selected level, or null.
    static ::kerbside::Level* Level();

    bool IsLevelRunning() const { return IsLevelStarted && !IsLevelFinished && !isLevelPaused; }
    bool IsLevelPaused() const { return isLevelPaused; }

    void Reset();
    void StartLevel();
    void EndLevel(bool won);
    void PauseLevel(bool showPauseDialog = true, float timeScale = 0);
    /// Restores the time scale from before the pause. The effects stay muted; the pause window unmutes them.
    void ResumeLevel();
    /// Ends a running level and shows the game-over dialog `showDialogDelay` game seconds later.
    void GameOver(bool isWon, float showDialogDelay);

    // Scene settings.
    bool AutoStart = false;
    /// Seconds.
    float ShowGameOverDialogDelay = 0;
    bool GameOverWhenLivesIsZero = false, GameOverWhenHealthIsZero = false, GameOverWhenTargetTimeReached = false;
    bool GameWonWhenAllStarsGot = false, GameWonWhenTargetScoreReached = false, GameWonWhenTargetCoinsReached = false;

    DateTime StartTime;
    int StartStarsWon = 0;
    /// Game seconds.
    float SecondsRunning = 0;
    bool IsLevelStarted = false;
    bool IsLevelFinished = false;

protected:
    void GameSetup() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Task ShowGameOverLater(bool isWon, float delay);
    void CheckLoss();
    void CheckWin();

    bool isLevelPaused = false;
    float prePauseTimeScale = 1;
};

}  // namespace kerbside
