/*
 * Supplies the lists from which game items build their counters, taken from a resource or from
 * built-in values. One shared pointer holds the configuration in use: Instance fills it on first
 * need, trying the resource before Default, and ReloadSingletonGameConfiguration can swap it
 * later. The Describe methods bind field names to members so that both types can be read from
 * data.
 */
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/counters/CounterConfiguration.h"

namespace kerbside {
namespace {

using Kind = CounterConfiguration::CounterTypeEnum;
using Save = CounterConfiguration::SaveType;

// Returned by reference so that Instance and ReloadSingletonGameConfiguration work on the same
// pointer. As a function's local static it is ready at the first call, whatever the start-up order
// of other statics.
std::shared_ptr<const GameConfiguration>& Held() {
    static std::shared_ptr<const GameConfiguration> held;
    return held;
}

// Leaves the other fields at their defaults: an int from 0 upwards, starting at 0, whose best is
// saved but whose amount is not.
CounterConfiguration Named(std::string name) { return {.Name = std::move(name)}; }

}  // namespace

void CounterConfiguration::Describe(Type<CounterConfiguration>& type) {
    type.Field("Name", &CounterConfiguration::Name)
        .Field("CounterType", &CounterConfiguration::CounterType)
        .Field("IntMinimum", &CounterConfiguration::IntMinimum)
        .Field("FloatMinimum", &CounterConfiguration::FloatMinimum)
        .Field("IntMaximum", &CounterConfiguration::IntMaximum)
        .Field("FloatMaximum", &CounterConfiguration::FloatMaximum)
        .Field("IntDefault", &CounterConfiguration::IntDefault)
        .Field("FloatDefault", &CounterConfiguration::FloatDefault)
        .Field("Save", &CounterConfiguration::Save)
        .Field("SaveBest", &CounterConfiguration::SaveBest);
}

void GameConfiguration::Describe(Type<GameConfiguration>& type) {
    type.Field("DefaultGameItemCounterConfiguration", &GameConfiguration::defaultGameItem)
        .Field("CharacterCounterConfiguration", &GameConfiguration::character)
        .Field("LevelCounterConfiguration", &GameConfiguration::level)
        .Field("PlayerCounterConfiguration", &GameConfiguration::player)
        .Field("WorldCounterConfiguration", &GameConfiguration::world);
}

// Each list has Coins and Score because GameItem throws without them. A counter's place in its
// list becomes its identifier.
GameConfiguration GameConfiguration::Default() {
    GameConfiguration configuration;
    configuration.defaultGameItem = {Named("Coins"), Named("Score")};
    configuration.character = {Named("Coins"), Named("Score")};
    configuration.world = {Named("Coins"), Named("Score")};
    configuration.level = {
        Named("Coins"), Named("Score"), {.Name = "Progress", .CounterType = Kind::Float, .FloatMaximum = 1}};
    // Unlike the other lists, these save the current amounts too. Health starts full, at its
    // maximum of 1.
    configuration.player = {
        {.Name = "Coins", .Save = Save::Always},
        {.Name = "Score", .Save = Save::Always},
        {.Name = "Lives", .IntDefault = 3, .Save = Save::Always},
        {.Name = "Health", .CounterType = Kind::Float, .FloatMaximum = 1, .FloatDefault = 1, .Save = Save::Always},
    };
    return configuration;
}

std::shared_ptr<const GameConfiguration> GameConfiguration::LoadSingletonGameConfiguration() {
    return GameManager::LoadResource<GameConfiguration>("GameConfiguration", true).Shared();
}

// The reference is good while the held pointer keeps this object; a successful reload lets go of
// it.
const GameConfiguration& GameConfiguration::Instance() {
    std::shared_ptr<const GameConfiguration>& held = Held();
    if (!held) held = LoadSingletonGameConfiguration();
    if (!held) held = std::make_shared<const GameConfiguration>(Default());
    return *held;
}

void GameConfiguration::ReloadSingletonGameConfiguration() {
    if (auto loaded = LoadSingletonGameConfiguration()) Held() = std::move(loaded);
}

const GameConfiguration::List* GameConfiguration::GetCounterConfiguration(GameItemType type) const {
    switch (type) {
        case GameItemType::Character: return &character;
        case GameItemType::Level: return &level;
        case GameItemType::Player: return &player;
        case GameItemType::World: return &world;
    }
    return nullptr;
}

}  // namespace kerbside
