#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class ParticleSystem;
class Text;

/// Counts a coin display up to the wallet's balance, ten coins a frame, while a burst of coins plays.
class CoinFlow : public Component {
public:
    static void Describe(Type<CoinFlow>& type);

    static inline Ref<CoinFlow> instance;

    void StartEarnedCoinAnimation(int coins);
    void StartDoubleCoinAnimation(int coins);

    Ref<ParticleSystem> EarnedCoins, DoubleCoins;
    Ref<Text> TotalCoinsDisplay;

private:
    static constexpr int CoinsPerFrame = 10;

    void OnCreate() override;
    void OnStart() override;
    Task CountUp(int coins, Ref<ParticleSystem> effect);
    void Show(int coins);
};

}  // namespace kerbside
