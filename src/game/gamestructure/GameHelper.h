#pragma once

namespace kerbside {

/// What finishing the current level means for progress: the current level is the selected one of the game
/// manager's level manager in use, and "next" is the item after a selected one.
struct GameHelper {
    static bool IsUsingWorlds();
    /// False without worlds.
    static bool IsCurrentLevelLastInWorld();
    static bool IsCurrentLevelLastInGame();
    static bool IsNextWorldUnlocked();
    /// After a won level: the game is won, or the next world or level opens when it unlocks by completion. Saves.
    static void ProcessCurrentLevelComplete();
};

}  // namespace kerbside
