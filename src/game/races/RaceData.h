#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/items/Level.h"

namespace kerbside {

class Object;
class Texture;

/// Who the race opponent is: the names it may go by and its country's flag. Matchmaking draws one from AINamesData
/// and keeps it in VeskGameConstants::_currentAIPlayer for the race and its screens.
class AIPlayer {
public:
    static void Describe(Type<AIPlayer>& type);

    /// The chosen display name; empty for a record without names.
    std::string Name() const;
    void SetRandomName();

    std::string _CountryName;
    Asset<Texture> Flag;
    std::vector<std::string> Names;
    int _nameIndex = 0;
};

/// Every opponent the race mode can meet, loaded from the resource "races/AINamesData".
class AINamesData : public Referable {
public:
    static void Describe(Type<AINamesData>& type);
    static constexpr std::string_view Path = "races/AINamesData";

    /// A copy of a random entry with a random name chosen; none when the list is empty.
    std::shared_ptr<const AIPlayer> GetRandomAIPlayer() const;

    std::vector<AIPlayer> _AllAIPlayers;
};

/// The flag of each country a player may be in, by the locale's country code ("FR" of "fr_FR"), from the resource
/// "races/LocaleFlags".
class LocaleFlags : public Referable {
public:
    static void Describe(Type<LocaleFlags>& type);
    static constexpr std::string_view Path = "races/LocaleFlags";

    struct Entry {
        static void Describe(Type<Entry>& type);
        std::string Country;
        Asset<Texture> Flag;
    };
    /// The flag of the device locale's country, else `Fallback`; none when the resource is missing.
    static Asset<Texture> CurrentFlag();

    std::vector<Entry> Flags;
    Asset<Texture> Fallback;
};

/// Race level numbers, one of which a race is drawn from.
struct LevelGroup {
    static void Describe(Type<LevelGroup>& type);
    /// An entry at random; 0 for an empty group.
    int GetRandomLevel() const;
    std::vector<int> LevelList;
};

/// One race mode: its name, entry fee, videos that buy an entry, prize and level groups. The stored keys (named after
/// the asset) let remote tuning override the fee, the videos and the prize, and keep the mode's progress.
class RaceMode : public Referable {
public:
    static void Describe(Type<RaceMode>& type);
    /// The asset of a mode, e.g. "RaceMode/RaceMode_1" for the first.
    static std::shared_ptr<const RaceMode> Load(const std::string& path);

    std::string ModeName() const;
    int CoinsRequired() const;
    int VideoCountRequired() const;
    int PrizeValue() const;
    int VideosRemaining() const;
    void SetVideosRemaining(int videos) const;
    /// The global number of the next race level, never from the group used last when there are two or more; 0 when
    /// the mode has no levels.
    int GetNextLevelNumber() const;

    std::string name;  ///< the asset's own name, the stem of its keys
    LocalisableText _modeName;
    int _coinsRequired = 0;
    int _videoCountRequired = 1;
    int _prizeValue = 0;
    std::vector<LevelGroup> _levelGroups;

private:
    std::string Key(std::string_view suffix) const { return name + std::string(suffix); }
};

/// A race level: the opponent cars it may field (template paths) and the opponent's health.
class MultiplayerLevel : public Level {
public:
    static void Describe(Type<MultiplayerLevel>& type);

    /// A template of `AIVehicles` that is not the player's car and is on the device, drawn at random; when none is,
    /// the default car's template; none when the list is empty.
    Ref<Object> GetAIVehicle(const std::string& playerCarName) const;
    /// The catalogue car of a random entry of `AIVehicles`; empty for none, or for a template without its stats.
    std::string GetAIVehicleName() const;

    std::string VehicleName;
    int AIHealth = 3;
    std::vector<std::string> AIVehicles;
    int RulesTarget = 0;
    std::vector<std::string> _mapParts;
};

/// The catalogue car named by an opponent template (its AIStats), or the default car.
std::string OpponentCarName(const Object* carTemplate);

}  // namespace kerbside
