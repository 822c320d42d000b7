#pragma once

#include "game/gamestructure/items/GameItem.h"

namespace kerbside {

/// A playable level: a game item with star, time, score and coin targets, the stars won and the best time.
class Level : public GameItem {
public:
    static void Describe(Type<Level>& type);

    std::string IdentifierBase() const override { return "Level"; }
    std::string IdentifierBasePrefs() const override { return "L"; }

    /// Bit n - 1 is star n. A change after initialisation is announced.
    int StarsWon() const { return starsWon; }
    void SetStarsWon(int mask);
    void StarWon(int starNumber, bool isWon);
    bool IsStarWon(int starNumber) const;
    /// Set bits among the level's own stars.
    int StarsWonCount() const;

    float Progress() const { return progressCounter ? progressCounter->FloatAmount() : 0; }
    void SetProgress(float progress) {
        if (progressCounter) progressCounter->SetFloatAmount(progress);
    }
    float ProgressBest() const { return progressCounter ? progressCounter->FloatAmountBest() : 0; }

    void UpdatePlayerPrefs() override;

    bool ShowNewTag = false;
    int StarTotalCount = 3;
    float Star1Target = 10, Star2Target = 15, Star3Target = 20, Star4Target = 25;
    /// Seconds.
    float TimeTarget = 0;
    int ScoreTarget = 0;
    int CoinTarget = 0;
    /// Seconds.
    float TimeBest = 0;

protected:
    void CustomInitialisation() override;
    const GameConfiguration::List* GetCounterConfiguration() const override;
    CounterOwnerKind OwnerKind() const override { return CounterOwnerKind::Level; }
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    int starsWon = 0;
    Counter* progressCounter = nullptr;
};

}  // namespace kerbside
