#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The in-level screen of the game's first releases, kept for the older scenes that still place it: a pause panel and
/// buttons that end or leave the level.
class GamePlay : public Component {
public:
    static void Describe(Type<GamePlay>& type);

    void PauseGame();
    void ResumeGame();
    void GameOverWin();
    void GameOverLose();
    /// Asks for a full-screen ad on the way out.
    void OpenLevelSelect();
    /// Asks for a full-screen ad and plays the older level scene "GamePlay" again.
    void Retry();

    Ref<Object> pauseScreenPanel;
};

/// A button's way to play the current scene again from its start.
class ResetLevel : public Component {
public:
    static void Describe(Type<ResetLevel>& type);
    void Reset();
};

}  // namespace kerbside
