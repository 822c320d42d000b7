/*
 * Hands the component types of the rule headers to the type registry, in batches that keep related
 * zones together. It holds no state and does its work in the one call, made with the registry to
 * fill.
 */
#include "game/rules/RuleTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/rules/Crossing.h"
#include "game/rules/Hazards.h"
#include "game/rules/LaneZones.h"
#include "game/rules/OneWay.h"
#include "game/rules/RoadEvents.h"
#include "game/rules/Signals.h"
#include "game/rules/SpecialZones.h"
#include "game/rules/SpeedCamera.h"
#include "game/rules/SpeedZones.h"
#include "game/rules/StopSigns.h"
#include "game/rules/TimedZones.h"
#include "game/rules/Tips.h"

namespace kerbside {

void RegisterRuleTypes(TypeRegistry& types) {
    types.Add<OneWay, StopSign, CorrectEntryForStop, StopSign1>();
    // The speed camera's PhotoEnforced_Trigger goes in with the speed limits although its code
    // stands in SpeedCamera.cpp.
    types.Add<SpeedLimits, MinSpeedLimit, MinMaxSpeedLimit, MultipleSpeedLimit, BridgeSpeedLimit, SpeedCollider,
              PhotoEnforced_Trigger>();
    // TrafficContrll is listed although it describes no fields and does nothing, since it serves
    // as a marker.
    types.Add<TrafficSignalTrigger, TrafficDetector, TrafficSignal, ShowPhotoEnforcedPopup, TrafficContrll>();
    types.Add<TurnRestriction, DoubleLine, HOVL, UTurn, NoParkingLane, BlinkerReward, TurnSubColliders>();
    types.Add<LoadingZone, NoZoneTrigger, EmergencySignal, FireHouse_Trigger, DoubleFineZone, RestrictedArea, WrongSide,
              BusStopTrigger, AuthorizedVehicle_Check>();
    types.Add<NotificationCollider, ColliderGeneric, RoadsignFollowDetect, freeDriveRoadsignsDisable, SignManager,
              ActivateRoadLinesManager>();
    types.Add<PedestrianRoadSign, PedestrianTrigger, RockFall, RockFallTrigger, FallingRocks_Trigger, Flaggers_Trigger,
              OpenBridge_Trigger, Train_Trigger, TrainSignal_Trigger, TrainColorChange, BikeStopTrigger, SkidSign,
              ForkliftBehaviour>();
    // These are the nine components of RoadEvents.h; a component added there needs its place in
    // this list as well.
    types.Add<TollBooth_Trigger, WeightStation, TruckRollOver_Trigger, BrakeFail_Trigger, BrakeFailEndZone, Tow_Trigger,
              Gateentry, ToggleGates, GatePassScript>();
}

}  // namespace kerbside
