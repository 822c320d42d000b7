#include "game/rules/RuleTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/rules/LaneZones.h"
#include "game/rules/OneWay.h"
#include "game/rules/Signals.h"
#include "game/rules/SpeedCamera.h"
#include "game/rules/SpeedZones.h"
#include "game/rules/StopSigns.h"

namespace kerbside {

void RegisterRuleTypes(TypeRegistry& types) {
    types.Add<OneWay, StopSign, CorrectEntryForStop, StopSign1>();
    types.Add<SpeedLimits, MinSpeedLimit, MinMaxSpeedLimit, MultipleSpeedLimit, BridgeSpeedLimit, SpeedCollider,
              PhotoEnforced_Trigger>();
    types.Add<TrafficSignalTrigger, TrafficDetector, TrafficSignal, ShowPhotoEnforcedPopup, TrafficContrll>();
    types.Add<TurnRestriction, DoubleLine, HOVL, UTurn, NoParkingLane>();
}

}  // namespace kerbside
