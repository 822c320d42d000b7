/*
 * Carries out the steps shared by the end screens on the stored game state, and passes over an ad
 * or a restart when the instance that would do it is absent.
 */
#include "game/results/EndScreenSteps.h"

#include "engine/scene/Scenes.h"
#include "game/levels/LevelDataManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside::endscreen {

bool InFreeDrive() { return VeskGameConstants::gameMode() == GameMode::Open_World; }

void CheckForInterstitial() {
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
}

MENUSTATE LevelListState() { return InFreeDrive() ? MENUSTATE::FreeDrive_Menu : MENUSTATE::Academy_Menu; }

void LoadMenu() {
    Scenes::Load("Menu");
    CheckForInterstitial();
}

void Replay() {
    VeskGameConstants::levelFromSource = VeskGameConstants::Level_win_lose ? "replay_win" : "replay_lose";
    if (LevelDataManager::instance) LevelDataManager::instance->RestartLevel();
}

bool CountLossForRetry() {
    const int losses = VeskGameConstants::LostLevelCount() + 1;
    VeskGameConstants::LostLevelCount.Set(losses);
    const int threshold = VeskGameConstants::DynamicRetryCount();
    // A threshold of -1 turns the rule off, though losses are still counted.
    if (threshold == -1 || losses < threshold) return false;
    // With a threshold of 3 the third loss fires. The next loss then counts as 0, since the stored
    // -1 is raised by one first.
    VeskGameConstants::LostLevelCount.Set(-1);
    return true;
}

}  // namespace kerbside::endscreen
