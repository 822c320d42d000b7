#pragma once

#include <string>
#include <vector>

#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/World.h"
#include "game/state/GameEnums.h"

namespace kerbside {

/// One academy lesson: its grade, the car it lends, and the city parts loaded with it. The first part is the base
/// scene, and the lesson's own scene is loaded second.
class AcademyLevel : public Level {
public:
    static void Describe(Type<AcademyLevel>& type);

    ACADEMYDIFFICULTY Difficulty = ACADEMYDIFFICULTY::NOVICE;
    /// The catalogue name of the car lent for the lesson; empty lends none.
    std::string VehicleName;
    const std::vector<std::string>& MapParts() const { return mapParts; }

private:
    std::vector<std::string> mapParts;
};

/// The world of one game mode, which may unlock by itself at an experience level.
class TazuChapter : public World {
public:
    static void Describe(Type<TazuChapter>& type);

    bool UnlockWithXP = true;
    int XPValueToUnlock = 0;
};

}  // namespace kerbside
