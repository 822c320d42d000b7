/*
 * Creates and loads the generic items during singleton setup when AutoCreateItems is on.
 */
#include "game/gamestructure/components/GenericGameItemManager.h"

#include "engine/scene/Type.h"

namespace kerbside {

void GenericGameItemManager::Describe(Type<GenericGameItemManager>& type) {
    type.Field("AutoCreateItems", &GenericGameItemManager::AutoCreateItems)
        .Field("NumberOfItems", &GenericGameItemManager::NumberOfItems)
        .Field("UnlockMode", &GenericGameItemManager::UnlockMode)
        .Field("CoinsToUnlock", &GenericGameItemManager::CoinsToUnlock);
}

void GenericGameItemManager::GameSetup() {
    SingletonPersistant::GameSetup();
    if (!AutoCreateItems) return;
    items = std::make_unique<GameItemManager<GenericGameItem>>("GenericGameItem");
    // A price is passed only in Coins mode, and -1 otherwise. With NumberOfItems and UnlockMode at
    // their defaults this is Load(1, 10, -1, false).
    items->Load(1, NumberOfItems, UnlockMode == GameItem::UnlockModeType::Coins ? CoinsToUnlock : -1, false);
}

}  // namespace kerbside
