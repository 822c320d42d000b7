/*
 * Sets up the engine for this game in two steps. `InstallGame` first installs the devices, kits
 * and providers, then hands the engine's type registry to one register function for each area of
 * the game. `StartGame` then prepares the update manager and asks for the "Boot" scene. Run
 * `InstallGame` first, so that the game's types are registered by the time that scene is loaded.
 */
#include "game/Game.h"

#include "engine/host/Devices.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/city/CityTypes.h"
#include "game/devtools/DevToolsTypes.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/gamestructure/GameStructureTypes.h"
#include "game/garage/GarageTypes.h"
#include "game/levels/LevelTypes.h"
#include "game/play/PlayTypes.h"
#include "game/results/ResultTypes.h"
#include "game/rewards/RewardTypes.h"
#include "game/rules/RoadEvents.h"
#include "game/rules/RuleTypes.h"
#include "game/rules/traffic/TrafficTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/shell/ShellTypes.h"
#include "game/state/StateTypes.h"
#include "game/vehicle/VehicleTypes.h"
#include "kits/Kits.h"
#include "providers/Answers.h"

namespace kerbside {

void InstallGame(Engine& engine) {
    InstallDevices(engine);
    InstallKits(engine);
    InstallProviders(engine);
    // A new area of the game needs its own register call in this list, made on the same registry
    // as the others.
    RegisterFrameworkTypes(engine.Types());
    RegisterStateTypes(engine.Types());
    RegisterGameStructureTypes(engine.Types());
    RegisterServiceTypes(engine.Types());
    RegisterLevelTypes(engine.Types());
    RegisterPlayTypes(engine.Types());
    RegisterCatalogueTypes(engine.Types());
    RegisterVehicleTypes(engine.Types());
    RegisterCityTypes(engine.Types());
    RegisterShellTypes(engine.Types());
    RegisterRuleTypes(engine.Types());
    RegisterTrafficTypes(engine.Types());
    RegisterResultTypes(engine.Types());
    RegisterGarageTypes(engine.Types());
    RegisterSettingsTypes(engine.Types());
    RegisterDevToolsTypes(engine.Types());
    RegisterRewardTypes(engine.Types());
}

void StartGame() {
    CoreUpdateManager::Init();
    BrakeFail_Trigger::RestoreAbsAfterKill();
    // The load request comes last, after both preparations above it have run.
    Scenes::Load("Boot");
}

}  // namespace kerbside
