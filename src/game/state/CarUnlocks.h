#pragma once

#include <string>
#include <string_view>

namespace kerbside {

/// The player's cars and their paint colours. Part of VeskGameConstants.
struct CarUnlocks {
    /// Sets "CarIsUnlock_" + name and saves; with "isUnlockingCarUnlockColors" on, the car's colours come with it.
    static void UnlockCar(std::string_view carName);
    /// Sets the car's three colour flags and saves, except for the default car while colours do not come with cars.
    static void UnlockCarColors(std::string_view carName);
    static bool IsCarUnlocked(std::string_view carName);
};

}  // namespace kerbside
