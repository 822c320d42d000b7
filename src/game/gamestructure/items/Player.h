/*
 * Declares a game item whose lives and health live in GameItem's counters, while its name, won
 * flag and progress numbers are its own fields. The counters are reached through pointers that
 * CustomInitialisation fills in.
 */
#pragma once

#include "game/gamestructure/items/GameItem.h"

namespace kerbside {

/// The player whose prefix ("P0.") heads every per-player key: lives, health and the wallet's counters, whether the
/// game is won, progress numbers and a chosen name.
class Player : public GameItem {
public:
    static void Describe(Type<Player>& type);

    std::string IdentifierBase() const override { return "Player"; }
    std::string IdentifierBasePrefs() const override { return "P"; }

    // Gives 0 when there is no lives counter, which looks the same as having no lives left.
    // SetLives is then silently ignored.
    int Lives() const { return livesCounter ? livesCounter->IntAmount() : 0; }
    void SetLives(int lives) {
        if (livesCounter) livesCounter->SetIntAmount(lives);
    }
    float Health() const { return healthCounter ? healthCounter->FloatAmount() : 0; }
    void SetHealth(float health) {
        if (healthCounter) healthCounter->SetFloatAmount(health);
    }

    const std::string& CustomName() const { return customName; }
    void SetCustomName(std::string name);
    bool IsGameWon() const { return isGameWon; }
    void SetIsGameWon(bool won);

    // Plain fields: changing them queues no message, and they reach the preferences only through
    // UpdatePlayerPrefs.
    int MaximumWorld = 0, MaximumLevel = 0, SelectedWorld = 0, SelectedLevel = 0;

    // CustomInitialisation calls this virtually, so an override also runs there, before the
    // counters are looked up and the settings read.
    virtual void Reset();
    void UpdatePlayerPrefs() override;

    void CounterIntAmountChanged(Counter& counter, int oldAmount) override;
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override;

protected:
    void CustomInitialisation() override;
    const GameConfiguration::List* GetCounterConfiguration() const override;
    CounterOwnerKind OwnerKind() const override { return CounterOwnerKind::Player; }
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    std::string customName;
    bool isGameWon = false;
    // Not owned. Both stay null until CustomInitialisation runs, and afterwards if the
    // configuration has no such counter.
    Counter* livesCounter = nullptr;
    Counter* healthCounter = nullptr;
};

}  // namespace kerbside
