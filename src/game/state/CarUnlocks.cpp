#include "game/state/CarUnlocks.h"

#include "engine/platform/Prefs.h"
#include "game/state/KeyPrefixes.h"
#include "game/state/StaticTables.h"
#include "game/state/TunableValues.h"

namespace kerbside {
namespace {

constexpr int ColourFlags = 3;

bool ColoursComeWithCars() { return Economy::isUnlockingCarUnlockColors() == 1; }

}  // namespace

void CarUnlocks::UnlockCar(std::string_view carName) {
    Prefs::SetInt(std::string(KeyPrefixes::KEY_ISCARUNLOCKED) + std::string(carName), 1);
    Prefs::Save();
    if (ColoursComeWithCars()) UnlockCarColors(carName);
}

void CarUnlocks::UnlockCarColors(std::string_view carName) {
    if (carName == StaticTables::DefaultCar && !ColoursComeWithCars()) return;
    for (int colour = 1; colour <= ColourFlags; ++colour) {
        Prefs::SetInt(std::string(carName) + std::string(KeyPrefixes::KEY_ISCOLORUNLOCKED) + std::to_string(colour), 1);
    }
    Prefs::Save();
}

bool CarUnlocks::IsCarUnlocked(std::string_view carName) {
    return Prefs::GetInt(std::string(KeyPrefixes::KEY_ISCARUNLOCKED) + std::string(carName), 0) == 1;
}

}  // namespace kerbside
