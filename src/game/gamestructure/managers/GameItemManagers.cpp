/*
 * Queues a bus message when the selected player, world, level or character changes; SetSelected
 * calls these hooks after its own events and before it stores the choice.
 */
#include "game/gamestructure/managers/GameItemManagers.h"

#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

void PlayerGameItemManager::OnSelectedChanged(Player* newSelection, Player* oldSelection) {
    GameManager::SafeQueueMessage(std::make_shared<PlayerChangedMessage>(newSelection, oldSelection));
}

void WorldGameItemManager::OnSelectedChanged(World* newSelection, World* oldSelection) {
    GameManager::SafeQueueMessage(std::make_shared<WorldChangedMessage>(newSelection, oldSelection));
}

void LevelGameItemManager::OnSelectedChanged(Level* newSelection, Level* oldSelection) {
    GameManager::SafeQueueMessage(std::make_shared<LevelChangedMessage>(newSelection, oldSelection));
}

void CharacterGameItemManager::OnSelectedChanged(Character* newSelection, Character* oldSelection) {
    GameManager::SafeQueueMessage(std::make_shared<CharacterChangedMessage>(newSelection, oldSelection));
}

// Compiles the manager's ordinary members for generic items here, as that kind is used through the
// plain template without a subclass.
template class GameItemManager<GenericGameItem>;

}  // namespace kerbside
