/*
 * Supplies what a race is made of: the opponent's identity, the flags, the mode's terms, the next
 * level and the opponent's car. Records come from resources, and where a draw or a load has to
 * change one it works on a copy, so the loaded asset stays as it was. A mode's values and progress
 * are read from the preferences on each call, under keys that start with its name, which is why
 * RaceMode::Load sets the name. OpponentCarName ties a car template to its catalogue record.
 */
#include "game/races/RaceData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/races/RaceOpponent.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void AIPlayer::Describe(Type<AIPlayer>& type) {
    type.Field("_CountryName", &AIPlayer::_CountryName)
        .Field("Flag", &AIPlayer::Flag)
        .Field("Names", &AIPlayer::Names)
        .Field("_nameIndex", &AIPlayer::_nameIndex);
}

std::string AIPlayer::Name() const {
    // The index starts at 0 even for a record without names, so the range is tested here and not
    // where the index is set.
    if (_nameIndex < 0 || _nameIndex >= static_cast<int>(Names.size())) return {};
    return Names[static_cast<size_t>(_nameIndex)];
}

// The upper bound is left out: three names give 0, 1 or 2.
void AIPlayer::SetRandomName() { _nameIndex = Random::Range(0, static_cast<int>(Names.size())); }

void AINamesData::Describe(Type<AINamesData>& type) { type.Field("_AllAIPlayers", &AINamesData::_AllAIPlayers); }

std::shared_ptr<const AIPlayer> AINamesData::GetRandomAIPlayer() const {
    if (_AllAIPlayers.empty()) return nullptr;
    // The name is chosen on a copy, since the list entry is shared by later draws.
    auto player = std::make_shared<AIPlayer>(
        _AllAIPlayers[static_cast<size_t>(Random::Range(0, static_cast<int>(_AllAIPlayers.size())))]);
    player->SetRandomName();
    return player;
}

void LocaleFlags::Entry::Describe(Type<Entry>& type) {
    type.Field("Country", &Entry::Country).Field("Flag", &Entry::Flag);
}

void LocaleFlags::Describe(Type<LocaleFlags>& type) {
    type.Field("Flags", &LocaleFlags::Flags).Field("Fallback", &LocaleFlags::Fallback);
}

Asset<Texture> LocaleFlags::CurrentFlag() {
    const Asset<LocaleFlags> table = Resources::Load<LocaleFlags>(std::string(Path));
    if (!table) return {};
    const std::string& locale = VeskGameConstants::CurrentLocale();
    // In "fr_FR" the underscore is at 2, so the text from 3 on, "FR", is the country. Without an
    // underscore npos + 1 wraps to 0 and the whole locale is compared; "fr_" leaves an empty
    // country.
    const std::string country = locale.substr(std::min(locale.size(), locale.find('_') + 1));
    // The first entry for the country wins, even if its flag is empty; the fallback serves only
    // countries not listed.
    for (const Entry& entry : table->Flags)
        if (entry.Country == country) return entry.Flag;
    return table->Fallback;
}

void LevelGroup::Describe(Type<LevelGroup>& type) { type.Field("LevelList", &LevelGroup::LevelList); }

int LevelGroup::GetRandomLevel() const {
    if (LevelList.empty()) return 0;
    return LevelList[static_cast<size_t>(Random::Range(0, static_cast<int>(LevelList.size())))];
}

void RaceMode::Describe(Type<RaceMode>& type) {
    type.Field("_modeName", &RaceMode::_modeName)
        .Field("_coinsRequired", &RaceMode::_coinsRequired)
        .Field("_videoCountRequired", &RaceMode::_videoCountRequired)
        .Field("_prizeValue", &RaceMode::_prizeValue)
        .Field("_levelGroups", &RaceMode::_levelGroups);
}

std::shared_ptr<const RaceMode> RaceMode::Load(const std::string& path) {
    const Asset<RaceMode> asset = Resources::Load<RaceMode>(path);
    if (!asset) return nullptr;
    // A copy again, because the name set next belongs to this object and not to the loaded asset.
    auto mode = std::make_shared<RaceMode>(*asset);
    // "RaceMode/RaceMode_1" gives "RaceMode_1", and so keys such as "RaceMode_1_prizeValue". A
    // path without a slash is kept whole. Renaming an asset therefore parts it from its stored
    // values.
    mode->name = path.substr(path.rfind('/') + 1);
    return mode;
}

std::string RaceMode::ModeName() const { return _modeName.IsLocalisedWithNoKey() ? "" : _modeName.GetValue(); }
// A stored value wins over the asset's; the asset's is only the default. The two getters below
// work alike.
int RaceMode::CoinsRequired() const { return Prefs::GetInt(Key("_coinsRequired"), _coinsRequired); }
int RaceMode::VideoCountRequired() const { return Prefs::GetInt(Key("_videoCountRequired"), _videoCountRequired); }
int RaceMode::PrizeValue() const { return Prefs::GetInt(Key("_prizeValue"), _prizeValue); }
// A mode with no count stored yet starts at the full number of videos, itself open to an override.
int RaceMode::VideosRemaining() const { return Prefs::GetInt(Key("_videosRemaining"), VideoCountRequired()); }

void RaceMode::SetVideosRemaining(int videos) const {
    // Const because only the preferences change; VideosRemaining reads the new count from there on
    // its next call.
    Prefs::SetInt(Key("_videosRemaining"), videos);
    Prefs::Save();
}

/// Never the group used last while there is another to use; a lone group serves every race, and a stored group
/// number out of range (the groups were changed since) is drawn again.
int RaceMode::GetNextLevelNumber() const {
    const int groups = static_cast<int>(_levelGroups.size());
    if (groups == 0) return 0;
    // No group has the number -1, so the first race of a mode can use the stored or default group.
    const int previous = Prefs::GetInt(Key("_prevLevelGroupNumber"), -1);
    int current = Prefs::GetInt(Key("_currentLevelGroupNumber"), 0);
    if (current < 0 || current >= groups) current = Random::Range(0, groups);
    if (current == previous && groups > 1) {
        // Draws among the other groups only and steps over the previous one. With four groups and
        // previous 1, a draw of 0, 1 or 2 becomes group 0, 2 or 3, each equally likely. `previous`
        // equals a checked `current` here, so it is in range.
        const int other = Random::Range(0, groups - 1);
        current = other >= previous ? other + 1 : other;
    }
    // Both keys get the same number, so the next call draws another group unless the current
    // number has been set to something else in between.
    Prefs::SetInt(Key("_currentLevelGroupNumber"), current);
    Prefs::SetInt(Key("_prevLevelGroupNumber"), current);
    Prefs::Save();
    return _levelGroups[static_cast<size_t>(current)].GetRandomLevel();
}

void MultiplayerLevel::Describe(Type<MultiplayerLevel>& type) {
    type.Extends<Level>()
        .Field("VehicleName", &MultiplayerLevel::VehicleName)
        .Field("AIHealth", &MultiplayerLevel::AIHealth)
        .Field("AIVehicles", &MultiplayerLevel::AIVehicles)
        .Field("RulesTarget", &MultiplayerLevel::RulesTarget)
        .Field("_mapParts", &MultiplayerLevel::_mapParts);
}

std::string OpponentCarName(const Object* carTemplate) {
    // Only the object itself is asked for its stats, not its children. A null template is accepted
    // and gives the default car.
    const Ref<AIStats> stats = carTemplate ? carTemplate->Get<AIStats>() : nullptr;
    return stats ? stats->CarName : VeskGameConstants::DefaultCar;
}

namespace {

bool OnDevice(const std::string& carName) {
    // Without a catalogue nothing tells downloaded cars from built-in ones, so the car is taken as
    // present.
    if (!CarDynamicData::carDynamicData) return true;
    const _DynamicCarProperties record = CarDynamicData::carDynamicData->GetCarProperties(carName);
    if (!record._IsAssetBundle) return true;
    const auto& packs = LevelPackManager::Instance;
    if (!packs) return false;
    // A pack's place in packNames is also the index GetPackStatus takes. A car without a pack
    // there counts as absent.
    const auto at = std::ranges::find(packs->packNames, carName);
    if (at == packs->packNames.end()) return false;
    const int status = packs->GetPackStatus(static_cast<int>(at - packs->packNames.begin()));
    if (status == LevelPackManager::IS_DOWNLOADED || status == LevelPackManager::IS_LOADED_IN_MEMORY) return true;
    Log::Info("Multiplayer--> Asset bundle car Not downloaded {}", carName);
    return false;
}

}  // namespace

Ref<Object> MultiplayerLevel::GetAIVehicle(const std::string& playerCarName) const {
    if (AIVehicles.empty()) return nullptr;
    std::vector<Ref<Object>> acceptable;
    // With every car the player's own or still to download, the race goes on with one that is here.
    Ref<Object> fallback;
    for (const std::string& path : AIVehicles) {
        // The path does not give the catalogue car, so each template is loaded to read its name.
        const Ref<Object> candidate = Resources::LoadTemplate(path);
        if (!candidate) continue;
        const std::string car = OpponentCarName(candidate.Get());
        // Tested before the fallback is chosen, so that a car still to download can never become
        // it. The fallback may be the player's own car, as that is tested last.
        if (!OnDevice(car)) continue;
        if (!fallback) fallback = candidate;
        if (car != playerCarName) acceptable.push_back(candidate);
    }
    if (acceptable.empty()) return fallback;
    // A path listed twice is in here twice and is drawn twice as often.
    return acceptable[static_cast<size_t>(Random::Range(0, static_cast<int>(acceptable.size())))];
}

std::string MultiplayerLevel::GetAIVehicleName() const {
    if (AIVehicles.empty()) return {};
    // Draws afresh on each call, without regard to the player's car or to downloads, so the name
    // need not match the car GetAIVehicle picks.
    const Ref<Object> drawn =
        Resources::LoadTemplate(AIVehicles[static_cast<size_t>(Random::Range(0, static_cast<int>(AIVehicles.size())))]);
    // Missing stats give an empty name here, where OpponentCarName would give the default car.
    const Ref<AIStats> stats = drawn ? drawn->Get<AIStats>() : nullptr;
    return stats ? stats->CarName : std::string();
}

}  // namespace kerbside
