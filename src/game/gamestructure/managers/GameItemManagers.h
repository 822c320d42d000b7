#pragma once

#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManager.h"

namespace kerbside {

// One manager per kind; each only adds the message that announces a change of its selection.

class PlayerGameItemManager : public GameItemManager<Player> {
public:
    PlayerGameItemManager() : GameItemManager("Player") {}

protected:
    void OnSelectedChanged(Player* newSelection, Player* oldSelection) override;
};

class WorldGameItemManager : public GameItemManager<World> {
public:
    WorldGameItemManager() : GameItemManager("World") {}

protected:
    void OnSelectedChanged(World* newSelection, World* oldSelection) override;
};

class LevelGameItemManager : public GameItemManager<Level> {
public:
    LevelGameItemManager() : GameItemManager("Level") {}

protected:
    void OnSelectedChanged(Level* newSelection, Level* oldSelection) override;
};

class CharacterGameItemManager : public GameItemManager<Character> {
public:
    CharacterGameItemManager() : GameItemManager("Character") {}

protected:
    void OnSelectedChanged(Character* newSelection, Character* oldSelection) override;
};

// Generic items need no message of their own; the GenericGameItemManager component holds a plain manager of them.

}  // namespace kerbside
