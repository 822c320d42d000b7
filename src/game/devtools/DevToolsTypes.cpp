/*
 * Adds the test scenes' components to the type registry in a single call. The template argument
 * list is the whole registration, so a new harness needs its name there and its header included
 * above.
 */
#include "game/devtools/DevToolsTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/devtools/CarHarnesses.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/DevOnly.h"
#include "game/devtools/GarageHarnesses.h"
#include "game/devtools/LevelHarnesses.h"

namespace kerbside {

void RegisterDevToolsTypes(TypeRegistry& types) {
    types.Add<DevOnly, CarFallTest, CarLevelTest, CarLevelTestAuto, LevelTestLoader, InterimTester,
              CarCustomisationTester, CarUITest3D, Demo1, CheatButton, UnlockAll, Caltime, CarAndLevelUnlockManager,
              CarChanger, BrakeBoostCustomise, ShowCarStats, Invoker, ChangeCarCheat, DynamicRange, TestCompression>();
}

}  // namespace kerbside
