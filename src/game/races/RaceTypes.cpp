/*
 * Passes the race types from the included headers to the caller's TypeRegistry in one variadic Add
 * call, and keeps no state of its own.
 */
#include "game/races/RaceTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/races/LevelInfoWidgets.h"
#include "game/races/OpponentLooks.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/races/RaceRoute.h"
#include "game/races/RaceScreens.h"
#include "game/races/RaceTiles.h"

namespace kerbside {

void RegisterRaceTypes(TypeRegistry& types) {
    // Each type is a template argument, so its declaration has to come from one of the headers
    // above; a new race type needs both that include and a place in this list.
    types.Add<MultiplayerLevel, RaceMode, AINamesData, LocaleFlags, AIStats, MultiplayerAISpawner,
              MultiplayerAICarFollowSigns, MultiplayerAICarFollowSpeedLimit, IKDAI_Stopper, RaceFinishLine, RaceStart,
              RaceTile, RaceMenu, RaceModeButton, MatchMakingPanel, RaceResultPanel, RaceEndPanel, ShowRaceModeInfo,
              EnableDisableBasedUponMultiplayerStatus, ShowTimeInfo, ShowRulesInfo, RaceRoute, RaceGuide,
              OpponentSignal, MultiplayerAiColorSwitch, GhostCarEffect, SetAiFlag, KeepTagReadable,
              ShowSelectedLevelNumberForSelectedWorld, ShowLevelRewardValue, ShowLevelInfoMod, EnableOnStarWon>();
}

}  // namespace kerbside
