/*
 * Keeps car and colour ownership as integer flags in the preferences, under keys composed from the
 * car's name. UnlockCar calls UnlockCarColors when the economy setting ties colours to cars.
 */
#include "game/state/CarUnlocks.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/services/GooglePlus.h"
#include "game/state/KeyPrefixes.h"
#include "game/state/StaticTables.h"
#include "game/state/TunableValues.h"

namespace kerbside {
namespace {

constexpr int ColourFlags = 3;
/// Marks, once an installation, that the first car beyond the default one was unlocked.
constexpr std::string_view OwnedItAchievementKey = "ACH_Owned_it";

bool ColoursComeWithCars() { return Economy::isUnlockingCarUnlockColors() == 1; }

}  // namespace

void CarUnlocks::UnlockCar(std::string_view carName) {
    Log::Info("Unlocking Car {}", carName);
    Prefs::SetInt(std::string(KeyPrefixes::KEY_ISCARUNLOCKED) + std::string(carName), 1);
    // The key's presence is the mark, so the 0 stored below is enough to stop a second report.
    if (carName != StaticTables::DefaultCar && !Prefs::Has(OwnedItAchievementKey)) {
        GooglePlus::Achievement(Achievements::ACH_Owned_it);
        Prefs::SetInt(OwnedItAchievementKey, 0);
    }
    Prefs::Save();
    if (ColoursComeWithCars()) UnlockCarColors(carName);
}

void CarUnlocks::UnlockCarColors(std::string_view carName) {
    // UnlockCar gets here only with the setting on, so this concerns direct calls for the default
    // car.
    if (carName == StaticTables::DefaultCar && !ColoursComeWithCars()) return;
    Log::Info("Unlocking Car Colors {}", carName);
    for (int colour = 1; colour <= ColourFlags; ++colour) {
        // For "ts_sed_007" the keys run from "ts_sed_007_colorUnlocked_1" to
        // "ts_sed_007_colorUnlocked_3".
        Prefs::SetInt(std::string(carName) + std::string(KeyPrefixes::KEY_ISCOLORUNLOCKED) + std::to_string(colour), 1);
    }
    Prefs::Save();
}

// A missing key reads as 0, so even the default car counts as locked until its flag is set.
bool CarUnlocks::IsCarUnlocked(std::string_view carName) {
    return Prefs::GetInt(std::string(KeyPrefixes::KEY_ISCARUNLOCKED) + std::string(carName), 0) == 1;
}

}  // namespace kerbside
