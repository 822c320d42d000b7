/*
 * Starts the selected level, or the one after it, once the grace-play check has let it through.
 * The public loads work out the level's number within its world, ask GracePlayGate, and leave the
 * scene name and map parts to LoadSelected, which reads the level from the current selection.
 */
#include "engine/core/Format.h"
#include "engine/platform/Network.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LevelDataManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

int LevelDataManager::RelativeNumber(const Level& level) {
    if (!GameManager::IsActive()) return level.Number;
    const auto& ranges = GameManager::Instance->WorldLevelNumbers;
    const size_t mode = static_cast<size_t>(VeskGameConstants::gameMode());
    return mode < ranges.size() ? level.Number - ranges[mode].Min + 1 : level.Number;
}

// Returns false only offline and past the grace count. The popup flag set then survives until a
// later call finds the connection again, which logs the return once and clears it.
bool LevelDataManager::GracePlayGate(int relativeNumber) const {
    if (relativeNumber > VeskGameConstants::Grace_plays() && !Network::IsReachable()) {
        VeskGameConstants::noInternetPopupShown = true;
        VeskGameConstants::ShowNoInternetPopup();
        VeskFirebaseHelper::LogFireBaseEvent("display_graceplay_popup", "popup_shown", "shown", false);
        return false;
    }
    if (VeskGameConstants::noInternetPopupShown && Network::IsReachable()) {
        VeskFirebaseHelper::LogFireBaseEvent("display_graceplay_popup", "internet", "internet_on", false);
        VeskGameConstants::noInternetPopupShown = false;
    }
    return true;
}

// Does not test IsActive itself, so callers must have done so.
void LevelDataManager::LoadSelected() {
    const Level* level = GameManager::Instance->Levels().Selected();
    if (!level) return;
    VeskGameConstants::LevelSceneToLoad = fmt::format(fmt::runtime(LevelScene), level->Number);
    LoadingMultipleScenes::LoadScenes(VeskGameConstants::CityPartsToLoad());
}

void LevelDataManager::LoadCurrentSelectedLevel() {
    if (!GameManager::IsActive()) return;
    const Level* level = GameManager::Instance->Levels().Selected();
    if (level && GracePlayGate(RelativeNumber(*level))) LoadSelected();
}

void LevelDataManager::RestartLevel() { LoadCurrentSelectedLevel(); }

void LevelDataManager::LoadNextLevel() {
    if (!GameManager::IsActive()) return;
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    Level* next = levels.GetNextItem();
    if (!next || !GracePlayGate(RelativeNumber(*next))) return;
    // The selection moves only after the gate has agreed, and before LoadSelected, which would
    // otherwise load the old level again.
    levels.SetSelected(next->Number);
    LoadSelected();
}

}  // namespace kerbside
