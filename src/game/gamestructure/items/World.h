#pragma once

#include <memory>

#include "game/gamestructure/items/GameItem.h"

namespace kerbside {

class LevelGameItemManager;

/// A group of levels with a level manager of its own: in this game a chapter or game mode.
class World : public GameItem {
public:
    static void Describe(Type<World>& type);

    World();
    World(const World& other);
    ~World() override;

    std::string IdentifierBase() const override { return "World"; }
    std::string IdentifierBasePrefs() const override { return "W"; }

    LevelGameItemManager& Levels() const { return *levels; }
    void SetLevels(std::shared_ptr<LevelGameItemManager> manager) { levels = std::move(manager); }
    std::shared_ptr<LevelGameItemManager> SharedLevels() const { return levels; }
    /// The stars won over all its levels.
    int LevelStarCountTotal() const;

protected:
    const GameConfiguration::List* GetCounterConfiguration() const override;

private:
    std::shared_ptr<LevelGameItemManager> levels;
};

/// A selectable character, with no data of its own.
class Character : public GameItem {
public:
    static void Describe(Type<Character>& type);
    std::string IdentifierBase() const override { return "Character"; }
    std::string IdentifierBasePrefs() const override { return "C"; }

protected:
    const GameConfiguration::List* GetCounterConfiguration() const override;
};

/// An item of no particular kind, for lists that fit no other.
class GenericGameItem : public GameItem {
public:
    static void Describe(Type<GenericGameItem>& type);
    std::string IdentifierBase() const override { return "GenericGameItem"; }
    std::string IdentifierBasePrefs() const override { return "GGI"; }
};

}  // namespace kerbside
