/*
 * Registers worlds, characters and generic items as kinds of game item and points worlds and
 * characters to their own counter lists in the configuration.
 */
#include "game/gamestructure/items/World.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {

void World::Describe(Type<World>& type) { type.Extends<GameItem>(); }
void Character::Describe(Type<Character>& type) { type.Extends<GameItem>(); }
void GenericGameItem::Describe(Type<GenericGameItem>& type) { type.Extends<GameItem>(); }

World::World() : levels(std::make_shared<LevelGameItemManager>()) {}
// The copy starts with an empty level manager of its own, so loading or selecting levels in one
// world leaves the other alone.
World::World(const World& other) : GameItem(other), levels(std::make_shared<LevelGameItemManager>()) {}
World::~World() = default;

int World::LevelStarCountTotal() const {
    int total = 0;
    for (const auto& level : levels->Items()) total += level->StarsWonCount();
    return total;
}

const GameConfiguration::List* World::GetCounterConfiguration() const {
    return &Configuration()->WorldCounterConfiguration();
}

const GameConfiguration::List* Character::GetCounterConfiguration() const {
    return &Configuration()->CharacterCounterConfiguration();
}

}  // namespace kerbside
