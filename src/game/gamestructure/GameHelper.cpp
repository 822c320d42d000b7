/*
 * Works out what follows the current level and records the progress of winning it. Its answers
 * come from asking the level and world managers for their next item, so GameManager::Instance must
 * exist and be set up first.
 */
#include "game/gamestructure/GameHelper.h"

#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

GameManager& Game() { return *GameManager::Instance; }

World* NextWorld() { return GameHelper::IsUsingWorlds() ? Game().Worlds().GetNextItem() : nullptr; }

void UnlockByCompletion(GameItem* item) {
    if (!item || !item->UnlockWithCompletion) return;
    item->IsUnlocked = true;
    item->UpdatePlayerPrefs();
}

}  // namespace

bool GameHelper::IsUsingWorlds() { return !Game().Worlds().Items().empty(); }

bool GameHelper::IsCurrentLevelLastInWorld() { return IsUsingWorlds() && !Game().Levels().GetNextItem(); }

bool GameHelper::IsCurrentLevelLastInGame() {
    if (Game().Levels().GetNextItem()) return false;
    return !IsUsingWorlds() || !Game().Worlds().GetNextItem();
}

bool GameHelper::IsNextWorldUnlocked() {
    const World* next = NextWorld();
    return next && next->IsUnlocked;
}

void GameHelper::ProcessCurrentLevelComplete() {
    Player& player = *Game().GetPlayer();
    // The last level of the game also counts as last in its world, so this test must come first.
    // With two worlds of three levels, level 3 of the first opens the second world, and level 3 of
    // the second wins the game.
    if (IsCurrentLevelLastInGame()) {
        player.SetIsGameWon(true);
        player.UpdatePlayerPrefs();
    } else if (IsCurrentLevelLastInWorld()) {
        UnlockByCompletion(NextWorld());
    } else {
        UnlockByCompletion(Game().Levels().GetNextItem());
    }
    PreferencesFactory::Save();
}

}  // namespace kerbside
