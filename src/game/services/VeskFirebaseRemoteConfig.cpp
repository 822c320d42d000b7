/*
 * Reads remote values by key and spreads them over the game's settings, reward tables and the
 * free-drive world's price. On start the stored price is put back, the fetch is queued until
 * FirebaseHelper is ready, and a separate one-second check begins. The fetch callback and that
 * check meet only in `valsFetched`: once it is true, the next check that finds a connection runs
 * CopyValues. A malformed list ends the copy midway.
 */
#include "game/services/VeskFirebaseRemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/FirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "providers/remoteconfig/RemoteConfigProvider.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr float CheckSeconds = 1;
constexpr float SecondsPerHour = 3600;
constexpr size_t MedalCount = 10;

/// A comma list of decimal integers. Throws for an entry that is not one.
std::vector<int> IntList(const std::string& key) {
    std::vector<int> numbers;
    // One bad entry discards the whole list: "5,10,15" gives three numbers, "5,x,15" throws and
    // names the key.
    for (const std::string& entry : Split(VeskFirebaseRemoteConfig::FetchString(key), ',')) {
        const std::optional<int> number = ParseInt(entry);
        if (!number) throw std::invalid_argument(key + " holds \"" + entry + "\", not a whole number");
        numbers.push_back(*number);
    }
    return numbers;
}

template <size_t Size>
void OverwriteMedals(std::array<int, Size>& table, const std::string& key) {
    // The list is parsed and its length checked before the table is touched, so a bad one changes
    // nothing. A shorter list replaces only the front: "4,6" sets the first two entries and keeps
    // the rest.
    const std::vector<int> numbers = IntList(key);
    if (numbers.size() > MedalCount) throw std::invalid_argument(key + " lists more than ten medals");
    std::copy(numbers.begin(), numbers.end(), table.begin());
}

void GrantStartingCoins() {
    const int coins = VeskFirebaseRemoteConfig::FetchInt("DefaultCoins_balance");
    // The starting amount can only rise. With 200 stored, a remote 100 stops here; a remote 500 is
    // stored, and is also granted if the player's balance is not above zero. An equal amount
    // passes this test too.
    if (Vesk::AdditionalGiveAwayCoins() > coins) return;
    Vesk::AdditionalGiveAwayCoins.Set(coins);
    if (ScoreManager::GetCoinBalance() > 0) return;
    Log::Info("Updating Default Coins {}", Vesk::AdditionalGiveAwayCoins());
    ScoreManager::UpdateCoinBalance(Vesk::AdditionalGiveAwayCoins());
}

// The free-drive world is taken by position, as the second in the manager's list, so reordering
// the worlds would move the price to another one. Null when the manager is not active or has fewer
// than two worlds; callers must check.
World* FreeDriveWorld() {
    if (!GameManager::IsActive()) return nullptr;
    const auto& worlds = GameManager::Instance->Worlds().Items();
    return worlds.size() > 1 ? worlds[1].get() : nullptr;
}

std::string FreeDrivePriceKey() { return std::string(Vesk::KEY_CHAPTERUNLOCKCOINS) + "Open_World"; }

/// The world's price comes from its data file at every start; the last copied one is put back over it, so that a
/// remote price holds in later runs, offline too.
void ApplyStoredFreeDrivePrice() {
    World* freeDrive = FreeDriveWorld();
    if (freeDrive && Prefs::Has(FreeDrivePriceKey())) freeDrive->ValueToUnlock = Prefs::GetInt(FreeDrivePriceKey(), 0);
}

}  // namespace

int VeskFirebaseRemoteConfig::FetchInt(const std::string& key) {
    const std::optional<Node> value = RemoteConfigProvider::Current().Value(key);
    // Numbers and numeric texts are both accepted; a missing key, another kind of value or an
    // unreadable text leaves 0.
    double number = 0;
    if (value && value->IsNumber()) number = value->AsDouble();
    if (value && value->IsString()) number = ParseDouble(value->AsString()).value_or(0);
    // The service hands out 64-bit numbers; the game keeps their low 32 bits.
    const auto wide = static_cast<int64_t>(std::clamp(number, -9.2e18, 9.2e18));
    Log::Info("Remote {} = {}", key, static_cast<int32_t>(wide));
    return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

float VeskFirebaseRemoteConfig::FetchFloat(const std::string& key) {
    const std::optional<Node> value = RemoteConfigProvider::Current().Value(key);
    double number = 0;
    if (value && value->IsNumber()) number = value->AsDouble();
    if (value && value->IsString()) number = ParseDouble(value->AsString()).value_or(0);
    Log::Info("Remote {} = {}", key, number);
    return static_cast<float>(number);
}

std::string VeskFirebaseRemoteConfig::FetchString(const std::string& key) {
    const std::optional<Node> value = RemoteConfigProvider::Current().Value(key);
    // A value that is not a text is returned as its JSON form, so a list or an object arrives as
    // text for the caller to parse.
    std::string text = value && value->IsString() ? value->AsString() : value ? Json::Write(*value) : std::string();
    Log::Info("Remote {} = {}", key, text);
    return text;
}

void VeskFirebaseRemoteConfig::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void VeskFirebaseRemoteConfig::OnStart() {
    // A second copy of the component must neither fetch nor copy, so only the kept instance goes
    // on.
    if (instance.Get() != this) return;
    ApplyStoredFreeDrivePrice();
    FirebaseHelper::WhenReady([self = Ref<VeskFirebaseRemoteConfig>(this)] {
        if (self) self->FetchOnce();
    });
    Delay("TrySetValsOnce", CheckSeconds, [this] { TrySetValsOnce(); });
}

void VeskFirebaseRemoteConfig::FetchOnce() {
    // Read at the moment of the fetch; a cache time that VeskDynamic stores later does not affect
    // this request.
    cacheExpiration = Vesk::RemoteConfigCacheSeconds();
    RemoteConfigProvider::Current().Fetch(cacheExpiration, [self = Ref<VeskFirebaseRemoteConfig>(this)](bool ok) {
        if (!ok) return Log::Info("The remote configuration fetch failed");
        if (self) self->valsFetched = true;
    });
    // Raised without waiting for the callback above, so a handler cannot take it as a sign that
    // values have arrived.
    OnFirebaseRemoteDataFetched();
}

void VeskFirebaseRemoteConfig::TrySetValsOnce() {
    // Tested before `valsFetched`, so a lost connection ends the checks even when the fetch has
    // already succeeded. After a failed fetch the checks go on each second while there is a
    // connection.
    if (!Network::IsReachable()) return;
    if (!valsFetched) {
        Delay("TrySetValsOnce", CheckSeconds, [this] { TrySetValsOnce(); });
        return;
    }
    // Set before the copy, so it stays true even when a bad list cuts the copy short.
    valsSet = true;
    try {
        CopyValues();
    } catch (const std::invalid_argument& error) {
        Log::Error("The remote configuration stopped at a bad list: {}", error.what());
    }
}

// The order matters because IntList and OverwriteMedals throw: settings above the bad list keep
// their new values, and those below it are not reached.
void VeskFirebaseRemoteConfig::CopyValues() {
    GrantStartingCoins();
    Vesk::InterstitialTimer_Default.Set(FetchInt("interstitial_timer"));
    Vesk::CarsDynamicData = FetchString("car_dynamic_data");
    Vesk::FreeDriveUnlockVideoCount.Set(FetchInt("free_drive_unlock_video_count"));
    Vesk::InterstitialTimer_FTUE.Set(FetchInt("interstitial_timer_FTUE"));
    Vesk::LatestAppVersion.Set(FetchFloat("latest_version"));
    // Sent in seconds and kept in hours: 5400 becomes 1.5.
    Vesk::RewardInterval.Set(FetchFloat("reward_interval") / SecondsPerHour);
    Vesk::PimoFrequency.Set(FetchInt("pimo_frequency"));
    Vesk::IsInGameBanner.Set(FetchInt("ingame_banner"));
    Vesk::EngineStartReward.Set(FetchInt("engine_start_reward_coins"));
    Vesk::isInterstitialOn.Set(FetchInt("IsInterstitialOn"));
    Vesk::isDynamicInterstitialTimer.Set(FetchInt("isInterstitialDynamic"));
    Vesk::IsInGameDoubleDamageOn.Set(FetchInt("is_ingame_doubledamage_on"));
    Vesk::Grace_plays.Set(FetchInt("grace_plays"));
    Vesk::Grace_plays_message.Set(FetchString("grace_message"));
    Vesk::DynamicRetryCount.Set(FetchInt("unlock_on_retries"));
    Vesk::starRespawnTime.Set(FetchInt("free_drive_star_respawn_time"));
    Vesk::starSelfDestructTime.Set(FetchInt("free_drive_star_self_destruct_time"));
    Vesk::FreeDriveCoinValue.Set(FetchInt("free_drive_coins"));
    Vesk::freeDriveStartCoins.Set(FetchInt("freedrive_start_coins"));
    Vesk::freeDriveEndCoins.Set(FetchInt("freedrive_end_coins"));
    Vesk::OpenWorldUnlockLevelCount.Set(FetchInt("unlock_freedrive_levels"));
    Vesk::Rewards = IntList("rewards");
    Vesk::isUnlockingCarUnlockColors.Set(FetchInt("unlocking_car_unlock_colors"));
    Vesk::HealthPoint.Set(FetchInt("health_point"));
    Vesk::SetIngame_multi_promo(FetchString("ingame_multi_promo"));
    Vesk::More_games.Set(FetchString("more_games"));
    if (DynamicAlsoPlay::alsoPlay) DynamicAlsoPlay::alsoPlay->FetchAlsoPlay();
    Vesk::TotalCoinTimerDuration.Set(FetchInt("total_coin_timer_duration"));
    Vesk::CoinTimerDuration3X.Set(FetchInt("coin_timer_duration_3x"));
    Vesk::CoinTimerDuration2X.Set(FetchInt("coin_timer_duration_2x"));
    Vesk::PimoStartLevel.Set(FetchInt("pimo_start_level"));
    Vesk::TestDriveLevelBalance.Set(FetchInt("test_drive_level_balance"));
    Vesk::unlockFreeDriveCoins.Set(FetchInt("UnlockFreeDrive_coins"));
    if (World* freeDrive = FreeDriveWorld()) freeDrive->ValueToUnlock = Vesk::unlockFreeDriveCoins();
    OverwriteMedals(Vesk::medalBluePrints, "medal_blueprints_reward");
    OverwriteMedals(Vesk::medalStars, "unlock_medal_stars");
    OverwriteMedals(Vesk::medalCoins, "medal_coins_reward");
    const World* freeDrive = FreeDriveWorld();
    // Stored last, for ApplyStoredFreeDrivePrice at the next start. Without a loaded world the
    // fetched price is stored directly, so it still takes effect then.
    Prefs::SetInt(FreeDrivePriceKey(), freeDrive ? freeDrive->ValueToUnlock : Vesk::unlockFreeDriveCoins());
    Prefs::Save();
    Log::Info("The remote configuration is copied");
}

}  // namespace kerbside
