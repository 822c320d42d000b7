#pragma once

#include "game/gamestructure/buttons/GameItemButton.h"

namespace kerbside {

/// A level's button: also its stars ("Star1Won", "Star1NotWon" .. "Star4NotWon"), its "NewTag", and in the academy
/// menu its tile's backing; drawing an unlocked level records it as the last unlocked one.
class LevelButton : public GameItemButton<Level> {
public:
    static void Describe(Type<LevelButton>& type);

    Ref<Object> StarsWonGameObject, NewTagGameObject;
    std::array<Ref<Object>, 4> StarWonGameObjects, StarNotWonGameObjects;

    void SetupDisplay() override;

protected:
    void OnCreate() override;
};

/// A world's button: choosing an unlocked world makes its levels the game's current list.
class WorldButton : public GameItemButton<World> {
public:
    void ClickUnlocked() override;
};

class PlayerButton : public GameItemButton<Player> {};
class CharacterButton : public GameItemButton<Character> {};
class GenericGameItemButton : public GameItemButton<GenericGameItem> {};

}  // namespace kerbside
