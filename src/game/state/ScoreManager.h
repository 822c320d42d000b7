#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Counter;

/// The wallet. Coins, blueprints and keys live both in the player's counters, which clamp them and announce changes,
/// and in preference keys of their own, which are the authority across runs; every change goes through the counter,
/// then into the key, and saves at once. Race points live only in the counters. Callers check a balance before
/// spending: an overspend leaves the counter's minimum.
class ScoreManager : public Component {
public:
    static int hBluePrint();
    static int hKeys();
    static int hAIPoints();
    static int hPlayerPoints();

    static int GetCoinBalance();
    static void SetCoinBalance(int value);
    static void UpdateCoinBalance(int coins);

    static int GetBluePrintsBalance();
    static void SetBluePrintsBalance(int value);
    static void UpdateBluePrintBalance(int blueprints);

    static int GetKeysBalance();
    static void SetKeysBalance(int value);
    static void UpdateKeysBalance(int keys);

    static int GetAIPointsBalance();
    static void SetAIPointsBalance(int value);
    static void UpdateAIPointsBalance(int value);

    static int GetPlayerPointsBalance();
    static void SetPlayerPointsBalance(int value);
    static void UpdatePlayerPointsBalance(int value);
};

}  // namespace kerbside
