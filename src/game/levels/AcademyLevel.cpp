/*
 * Registers lesson and chapter fields under fixed names on top of those of their Level and World
 * bases, so the scene system can fill them by name.
 */
#include "game/levels/AcademyLevel.h"

#include "engine/scene/Type.h"

namespace kerbside {

void AcademyLevel::Describe(Type<AcademyLevel>& type) {
    type.Extends<Level>()
        .Field("Difficulty", &AcademyLevel::Difficulty)
        .Field("VehicleName", &AcademyLevel::VehicleName)
        .Field("MapParts", &AcademyLevel::mapParts);
}

void TazuChapter::Describe(Type<TazuChapter>& type) {
    type.Extends<World>()
        .Field("UnlockWithXP", &TazuChapter::UnlockWithXP)
        .Field("XPValueToUnlock", &TazuChapter::XPValueToUnlock);
}

}  // namespace kerbside
