/*
 * Changes the balances held by the player's counters and writes them to the preferences. Coins go
 * through the player's own coin methods, while the other balances are found by counter name. For
 * coins, blueprints and keys, the amount is read back after the change and stored in the balance
 * key, which their getters read without needing a player. Race points have no such key, so their
 * getters ask the counter.
 */
#include "game/state/ScoreManager.h"

#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/services/GooglePlus.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr int BlueprintCollectorAmount = 20;

// Tests for an active manager before reaching through Instance, and throws when there is no
// player, so callers can use the result unchecked.
Player& ThePlayer() {
    Player* player = GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr;
    if (!player) throw NullReference("the wallet needs the game manager's player");
    return *player;
}

// Looks the counter up by name on each call and throws on a negative index, whereas the h methods
// hand that index back as it is.
Counter& CounterNamed(std::string_view name) {
    Player& player = ThePlayer();
    const int index = player.GetCounterIndex(name);
    if (index < 0) throw ContentError(fmt::format("the game configuration gives the player no \"{}\" counter", name));
    return player.GetCounter(index);
}

// The sign picks the call, so both get an amount of zero or more: -30 becomes Decrease(30).
void Change(Counter& counter, int amount) {
    if (amount >= 0) {
        counter.Increase(amount);
    } else {
        counter.Decrease(-amount);
    }
}

/// A currency kept in a counter and mirrored in its own key.
void UpdateCurrency(std::string_view counterName, std::string_view key, int amount) {
    Counter& counter = CounterNamed(counterName);
    Change(counter, amount);
    // The counter may have clamped the change, so its own amount is stored, not a sum worked out
    // here. Save comes last so that it takes in this key.
    Prefs::SetInt(key, counter.IntAmount());
    ThePlayer().UpdatePlayerPrefs();
    Prefs::Save();
}

void SetCurrency(std::string_view counterName, std::string_view key, int value) {
    Counter& counter = CounterNamed(counterName);
    counter.Set(value);
    Prefs::SetInt(key, counter.IntAmount());
    Prefs::Save();
}

/// Race points, kept in the counters alone.
void UpdatePoints(std::string_view counterName, int amount, bool set) {
    Counter& counter = CounterNamed(counterName);
    // With set, amount is the new balance; otherwise it is a change and may be negative.
    if (set) {
        counter.Set(amount);
    } else {
        Change(counter, amount);
    }
    ThePlayer().UpdatePlayerPrefs();
    Prefs::Save();
}

}  // namespace

int ScoreManager::hBluePrint() { return ThePlayer().GetCounterIndex("BluePrints"); }
int ScoreManager::hKeys() { return ThePlayer().GetCounterIndex("Keys"); }
int ScoreManager::hAIPoints() { return ThePlayer().GetCounterIndex("AIPoints"); }
int ScoreManager::hPlayerPoints() { return ThePlayer().GetCounterIndex("PlayerPoints"); }

int ScoreManager::GetCoinBalance() { return Prefs::GetInt(VeskGameConstants::KEY_COINBALANCE, 0); }

void ScoreManager::SetCoinBalance(int value) {
    Player& player = ThePlayer();
    player.SetCoins(value);
    Prefs::SetInt(VeskGameConstants::KEY_COINBALANCE, player.Coins());
    Prefs::Save();
}

void ScoreManager::UpdateCoinBalance(int coins) {
    Player& player = ThePlayer();
    if (coins >= 0) {
        player.AddCoins(coins);
    } else {
        player.RemoveCoins(-coins);
    }
    Prefs::SetInt(VeskGameConstants::KEY_COINBALANCE, player.Coins());
    player.UpdatePlayerPrefs();
    Prefs::Save();
}

int ScoreManager::GetBluePrintsBalance() { return Prefs::GetInt(VeskGameConstants::KEY_BLUEPRINTBALANCE, 0); }
void ScoreManager::SetBluePrintsBalance(int value) {
    SetCurrency("BluePrints", VeskGameConstants::KEY_BLUEPRINTBALANCE, value);
}
void ScoreManager::UpdateBluePrintBalance(int blueprints) {
    UpdateCurrency("BluePrints", VeskGameConstants::KEY_BLUEPRINTBALANCE, blueprints);
    // Runs on each update that leaves 20 or more, not just on the one that gets there: 25 less 3
    // leaves 22 and reports again.
    if (CounterNamed("BluePrints").IntAmount() >= BlueprintCollectorAmount) {
        GooglePlus::Achievement(VeskGameConstants::ACH_Blueprint_collector);
    }
}

int ScoreManager::GetKeysBalance() { return Prefs::GetInt(VeskGameConstants::KEY_KEYSBALANCE, 0); }
void ScoreManager::SetKeysBalance(int value) { SetCurrency("Keys", VeskGameConstants::KEY_KEYSBALANCE, value); }
void ScoreManager::UpdateKeysBalance(int keys) { UpdateCurrency("Keys", VeskGameConstants::KEY_KEYSBALANCE, keys); }

int ScoreManager::GetAIPointsBalance() { return CounterNamed("AIPoints").IntAmount(); }
void ScoreManager::SetAIPointsBalance(int value) { UpdatePoints("AIPoints", value, true); }
void ScoreManager::UpdateAIPointsBalance(int value) { UpdatePoints("AIPoints", value, false); }

int ScoreManager::GetPlayerPointsBalance() { return CounterNamed("PlayerPoints").IntAmount(); }
void ScoreManager::SetPlayerPointsBalance(int value) { UpdatePoints("PlayerPoints", value, true); }
void ScoreManager::UpdatePlayerPointsBalance(int value) { UpdatePoints("PlayerPoints", value, false); }

}  // namespace kerbside
