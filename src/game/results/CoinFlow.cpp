/*
 * Runs the coin count-up as a per-frame task. The display starts at the balance less the level's
 * coins, and each animation call counts it up to the balance, which must therefore already include
 * the coins passed in.
 */
#include "game/results/CoinFlow.h"

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void CoinFlow::Describe(Type<CoinFlow>& type) {
    type.Field("EarnedCoins", &CoinFlow::EarnedCoins)
        .Field("DoubleCoins", &CoinFlow::DoubleCoins)
        .Field("TotalCoinsDisplay", &CoinFlow::TotalCoinsDisplay)
        .Method("StartEarnedCoinAnimation", &CoinFlow::StartEarnedCoinAnimation)
        .Method("StartDoubleCoinAnimation", &CoinFlow::StartDoubleCoinAnimation);
}

void CoinFlow::OnCreate() { instance = this; }

void CoinFlow::OnStart() {
    // The balance before the level's coins, which the count-up then adds.
    Show(ScoreManager::GetCoinBalance() - VeskGameConstants::totallevelCoinsEarnedMultiplied());
}

void CoinFlow::StartEarnedCoinAnimation(int coins) { Start(CountUp(coins, EarnedCoins)); }
void CoinFlow::StartDoubleCoinAnimation(int coins) { Start(CountUp(coins, DoubleCoins)); }

void CoinFlow::Show(int coins) {
    if (TotalCoinsDisplay) TotalCoinsDisplay->SetText(std::to_string(coins));
}

Task CoinFlow::CountUp(int coins, Ref<ParticleSystem> effect) {
    const int target = ScoreManager::GetCoinBalance();
    // With a balance of 500 and 25 coins the count starts from 475 and shows 485, 495 and then
    // 500, as the clamp keeps the last step of ten from reaching 505.
    int shown = target - coins;
    if (effect) effect->Play();
    while (coins > 0) {
        coins -= CoinsPerFrame;
        shown = Clamp(shown + CoinsPerFrame, 0, target);
        Show(shown);
        if (effect && effect->IsPlaying()) {
            co_await NextFrame();
            continue;
        }
        // Once the burst has ended, or without one, the count jumps straight to the balance.
        Show(target);
        if (effect) effect->Stop();
        co_await NextFrame();
        co_await NextFrame();
    }
}

}  // namespace kerbside
