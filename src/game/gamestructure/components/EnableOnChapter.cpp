/*
 * Decides, for the two chapter switches, whether the chosen game mode is the one being played and
 * whether the world at its index is unlocked.
 */
#include "game/gamestructure/components/EnableOnChapter.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void EnableOnChapterSelected::Describe(Type<EnableOnChapterSelected>& type) {
    type.Extends<EnableDisableGameObject>().Field("GameModeToCheck", &EnableOnChapterSelected::GameModeToCheck);
}

bool EnableOnChapterSelected::IsConditionMet() { return VeskGameConstants::gameMode() == GameModeToCheck; }

void EnableOnChapterUnlocked::Describe(Type<EnableOnChapterUnlocked>& type) {
    type.Extends<EnableDisableGameObject>().Field("GameModeToCheck", &EnableOnChapterUnlocked::GameModeToCheck);
}

bool EnableOnChapterUnlocked::IsConditionMet() {
    // Worlds are read only through a live, initialised manager; until then the chapter counts as
    // locked.
    if (!GameManager::IsActive() || !GameManager::Instance->IsInitialised()) return false;
    const auto& worlds = GameManager::Instance->Worlds().Items();
    // A negative mode would wrap to a huge size_t, so the size test in the next line turns it away
    // like an index past the end.
    const size_t index = static_cast<size_t>(GameModeToCheck);
    return index < worlds.size() && worlds[index]->IsUnlocked;
}

}  // namespace kerbside
