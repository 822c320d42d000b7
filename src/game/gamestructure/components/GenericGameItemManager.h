#pragma once

#include <memory>

#include "game/gamestructure/Singleton.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManager.h"

namespace kerbside {

/// Owns the items that fit no other kind, for the whole run. With AutoCreateItems it loads items 1 to NumberOfItems
/// when it is set up: assets found in the resources keep their price, items made here cost 10 coins.
class GenericGameItemManager : public SingletonPersistant<GenericGameItemManager> {
public:
    static void Describe(Type<GenericGameItemManager>& type);

    bool AutoCreateItems = false;
    int NumberOfItems = 10;
    GameItem::UnlockModeType UnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlock = 10;

    /// Null until the items are made.
    GameItemManager<GenericGameItem>* GenericGameItems() const { return items.get(); }

protected:
    void GameSetup() override;

private:
    std::unique_ptr<GameItemManager<GenericGameItem>> items;
};

}  // namespace kerbside
