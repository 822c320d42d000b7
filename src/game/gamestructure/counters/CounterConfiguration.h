#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kerbside {

template <class T>
class Type;

/// One counter's definition: its name, kind, range, default and what of it is stored.
struct CounterConfiguration {
    enum class CounterTypeEnum { Int, Float };
    enum class SaveType { None, Always };

    static void Describe(Type<CounterConfiguration>& type);

    std::string Name;
    CounterTypeEnum CounterType = CounterTypeEnum::Int;
    int IntMinimum = 0;
    float FloatMinimum = 0;
    int IntMaximum = std::numeric_limits<int>::max();
    float FloatMaximum = std::numeric_limits<float>::max();
    int IntDefault = 0;
    float FloatDefault = 0;
    SaveType Save = SaveType::None;
    SaveType SaveBest = SaveType::Always;
};

/// The counters of each kind of game item; the resource "GameConfiguration", or a built-in default without one.
class GameConfiguration {
public:
    enum class GameItemType { Character, Level, Player, World };

    static void Describe(Type<GameConfiguration>& type);

    /// Loads on first use.
    static const GameConfiguration& Instance();
    static std::shared_ptr<const GameConfiguration> LoadSingletonGameConfiguration();
    /// Replaces the configuration in use only when the resource is found.
    static void ReloadSingletonGameConfiguration();
    /// The built-in lists.
    static GameConfiguration Default();

    using List = std::vector<CounterConfiguration>;
    const List& DefaultGameItemCounterConfiguration() const { return defaultGameItem; }
    const List& CharacterCounterConfiguration() const { return character; }
    const List& LevelCounterConfiguration() const { return level; }
    const List& PlayerCounterConfiguration() const { return player; }
    const List& WorldCounterConfiguration() const { return world; }
    /// Null for a kind without a list.
    const List* GetCounterConfiguration(GameItemType type) const;

private:
    List defaultGameItem, character, level, player, world;
};

}  // namespace kerbside
