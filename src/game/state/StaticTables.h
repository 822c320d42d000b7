#pragma once

#include <array>
#include <string>
#include <vector>

namespace kerbside {

/// Tables and values built once a run. Other screens and the remote configuration change some of them in place.
/// Part of VeskGameConstants.
struct StaticTables {
    /// Steering input factors, indexed by the car's `tiltSensitivity` step (the settings slider runs 0..10).
    static inline std::array<float, 11> sensitivity{0.4f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.8f, 2.0f, 2.2f};
    /// Extra factor of the button steering; the HUD's slider overwrites it.
    static inline float tiltSensitivityMultiplierTEMP = 1.5f;
    /// Total stars needed for medals 1 to 10, and what each pays.
    static inline std::array<int, 10> medalStars{6, 25, 50, 80, 110, 140, 170, 200, 230, 260};
    static inline std::array<int, 10> medalCoins{100, 150, 200, 225, 250, 275, 300, 325, 350, 400};
    static inline std::array<int, 10> medalBluePrints{0, 1, 2, 2, 2, 3, 3, 3, 3, 3};
    /// Free-gift coin rewards; the remote configuration may replace the list.
    static inline std::vector<int> Rewards{100, 125, 150, 175, 200};
    /// The order in which end screens offer cars.
    static const std::array<std::string, 49> CarUpsellOrder;
    static inline int MinCoinMultiplier = 2;
    static inline int MaxCoinMultiplier = 4;
    /// The multiplier drawn last.
    static inline int CurrentCoinMultipler = 2;
    /// Experience per star.
    static inline float XPMultiplier = 0.1f;
    static inline float TrafficSignalActivateTime = 600;
    /// Taps that switch the cheat mode.
    static inline int CheatHitCount = 10;
    /// The car every player owns.
    static inline const std::string DefaultCar = "ts_sed_007";
    /// Starting coins of a new player who starts offline.
    static inline int DefaultCoinBalance = 0;
    /// The push service's number for the game.
    static inline const std::string PNSID = "236";

    /// Draws a multiplier from MinCoinMultiplier to MaxCoinMultiplier, both included, and keeps it.
    static int GetCoinMultiplier();
    /// The extra coins: `coins` x (a fresh multiplier - 1).
    static int GetMultipliedCoinsAmount(int coins) { return coins * (GetCoinMultiplier() - 1); }
};

/// Identifiers from the game-services console; the installation's settings may replace them.
struct Achievements {
    static std::string Id(std::string_view name);
    static constexpr std::string_view ACH_Dravik_Favourite = "ACH_Dravik_Favourite";
    static constexpr std::string_view ACH_Parking_Champ = "ACH_Parking_Champ";
    static constexpr std::string_view ACH_Parking_Star = "ACH_Parking_Star";
    static constexpr std::string_view ACH_Quick_Learner = "ACH_Quick_Learner";
    static constexpr std::string_view ACH_The_Explorer = "ACH_The_Explorer";
    static constexpr std::string_view ACH_Owned_it = "ACH_Owned_it";
    static constexpr std::string_view ACH_New_Dravik = "ACH_New_Dravik";
    static constexpr std::string_view ACH_Back_From_Dead = "ACH_Back_From_Dead";
    static constexpr std::string_view ACH_Blueprint_collector = "ACH_Blueprint_collector";
    static constexpr std::string_view ACH_Medal = "ACH_Medal";
};

}  // namespace kerbside
