#pragma once

#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/components/GenericGameItemManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {

/// What each item kind's components share: the manager they use and the start of their localisation keys. Every
/// family of components is one template over the kind; its typed members are one line each.
template <class T>
struct ItemKind;

namespace detail {
inline bool GameReady() { return GameManager::IsActive() && GameManager::Instance->IsInitialised(); }
}  // namespace detail

template <>
struct ItemKind<Level> {
    static constexpr const char* LocalisationBase = "Level";
    static GameItemManager<Level>* Manager() {
        return detail::GameReady() ? &GameManager::Instance->Levels() : nullptr;
    }
};
template <>
struct ItemKind<World> {
    static constexpr const char* LocalisationBase = "World";
    static GameItemManager<World>* Manager() {
        return detail::GameReady() ? &GameManager::Instance->Worlds() : nullptr;
    }
};
template <>
struct ItemKind<Player> {
    static constexpr const char* LocalisationBase = "Player";
    static GameItemManager<Player>* Manager() {
        return detail::GameReady() ? &GameManager::Instance->Players() : nullptr;
    }
};
template <>
struct ItemKind<Character> {
    static constexpr const char* LocalisationBase = "Character";
    static GameItemManager<Character>* Manager() {
        return detail::GameReady() ? &GameManager::Instance->Characters() : nullptr;
    }
};
template <>
struct ItemKind<GenericGameItem> {
    static constexpr const char* LocalisationBase = "GenericGameItem";
    static GameItemManager<GenericGameItem>* Manager() {
        return GenericGameItemManager::IsActive() ? GenericGameItemManager::Instance->GenericGameItems() : nullptr;
    }
};

/// A context component of one kind that exists to be referenced by other components' Reference contexts.
template <class T>
class GameItemContextOf : public GameItemContextBase {
public:
    IBaseGameItemManager* GetIBaseGameItemManager() override { return ItemKind<T>::Manager(); }
};

class LevelGameItemContext : public GameItemContextOf<Level> {};
class WorldGameItemContext : public GameItemContextOf<World> {};
class PlayerGameItemContext : public GameItemContextOf<Player> {};
class CharacterGameItemContext : public GameItemContextOf<Character> {};

}  // namespace kerbside
