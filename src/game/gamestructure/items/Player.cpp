/*
 * Restores and saves a player's progress, name and won state, and turns changes into queued
 * messages. CustomInitialisation resets the player, finds the lives and health counters and then
 * applies the settings. Later counter changes arrive in the two CounterAmountChanged overrides,
 * which compare addresses to tell lives from health before passing the call to GameItem.
 */
#include "game/gamestructure/items/Player.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

void Player::Describe(Type<Player>& type) { type.Extends<GameItem>(); }

void Player::SetCustomName(std::string name) {
    // The name is moved into the field, so the comparison below must use customName and not the
    // emptied parameter.
    std::string old = std::exchange(customName, std::move(name));
    if (IsInitialised() && old != customName) Queue(std::make_shared<CustomNameChangedMessage>(customName, old));
}

void Player::SetIsGameWon(bool won) {
    const bool old = std::exchange(isGameWon, won);
    // Only the step from false to true is announced. Clearing the flag is silent, and so is
    // winning twice.
    if (IsInitialised() && !old && won) Queue(std::make_shared<GameWonMessage>());
}

// Leaves the custom name and the counters untouched.
void Player::Reset() {
    MaximumWorld = MaximumLevel = SelectedWorld = SelectedLevel = 0;
    SetIsGameWon(false);
}

void Player::CustomInitialisation() {
    // Must come before the settings are read, because the fields it clears serve as the fallbacks
    // below. With no saved MaximumLevel, the player gets 0 and not a value from earlier use.
    Reset();
    const int lives = GetCounterIndex("Lives");
    const int health = GetCounterIndex("Health");
    livesCounter = lives >= 0 ? &GetCounter(lives) : nullptr;
    healthCounter = health >= 0 ? &GetCounter(health) : nullptr;
    SetIsGameWon(GetSettingBool("IsGameWon", isGameWon));
    MaximumWorld = GetSettingInt("MaximumWorld", MaximumWorld);
    MaximumLevel = GetSettingInt("MaximumLevel", MaximumLevel);
    SelectedWorld = GetSettingInt("SelectedWorld", SelectedWorld);
    SelectedLevel = GetSettingInt("SelectedLevel", SelectedLevel);
    SetCustomName(GetSettingString("CustomName", ""));
}

// The defaults passed here match the values Reset leaves, and the keys must match those read in
// CustomInitialisation.
void Player::UpdatePlayerPrefs() {
    SetSetting("CustomName", customName, std::string());
    SetSetting("IsGameWon", isGameWon, false);
    SetSetting("MaximumWorld", MaximumWorld, 0);
    SetSetting("MaximumLevel", MaximumLevel, 0);
    SetSetting("SelectedWorld", SelectedWorld, 0);
    SetSetting("SelectedLevel", SelectedLevel, 0);
    GameItem::UpdatePlayerPrefs();
}

void Player::CounterIntAmountChanged(Counter& counter, int oldAmount) {
    if (IsInitialised()) {
        // Compares identity, not names. An absent counter is a null pointer and so matches
        // nothing.
        if (&counter == livesCounter) {
            Queue(std::make_shared<LivesChangedMessage>(counter.IntAmount(), oldAmount));
        } else if (&counter == healthCounter) {
            // Health messages carry floats, so whole amounts are converted; a change from 3 to 2
            // is sent as 2.0 and 3.0.
            Queue(std::make_shared<HealthChangedMessage>(static_cast<float>(counter.IntAmount()),
                                                         static_cast<float>(oldAmount)));
        }
    }
    GameItem::CounterIntAmountChanged(counter, oldAmount);
}

void Player::CounterFloatAmountChanged(Counter& counter, float oldAmount) {
    // Lives are announced only through the integer path, so a float change to that counter queues
    // no lives message.
    if (IsInitialised() && &counter == healthCounter) {
        Queue(std::make_shared<HealthChangedMessage>(counter.FloatAmount(), oldAmount));
    }
    GameItem::CounterFloatAmountChanged(counter, oldAmount);
}

const GameConfiguration::List* Player::GetCounterConfiguration() const {
    return &Configuration()->PlayerCounterConfiguration();
}

void Player::SendScoreChangedMessage(int newScore, int oldScore) {
    Queue(std::make_shared<PlayerScoreChangedMessage>(this, newScore, oldScore));
}
void Player::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    Queue(std::make_shared<PlayerHighScoreChangedMessage>(this, newHighScore, oldHighScore));
}
void Player::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    Queue(std::make_shared<PlayerCoinsChangedMessage>(this, newCoins, oldCoins));
}

}  // namespace kerbside
