/*
 * Runs the opponent's race from spawn to finish and times the player's. The spawner clears the
 * last race's results, creates the car on hold and lets it go when play begins. From then on the
 * zones its IKDAI_Stopper touches stop it, limit its speed, earn it points and record its finish,
 * all by way of the car's RouteDriver. Zones that stand for a light are switched by
 * OpponentSignal, and switching one off is what sends a waiting car on. Scores and times are
 * static and outlive the scene, so they have to be reset before anything is earned.
 */
#include "game/races/RaceOpponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/InGameHUD.h"
#include "game/races/OpponentLooks.h"
#include "game/races/RaceData.h"
#include "game/races/RaceScreens.h"
#include "game/races/RaceTiles.h"
#include "game/rules/Signals.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/Waypoints.h"

namespace kerbside {
namespace {

void EarnPoints(int points, std::string_view what) {
    // The point balance needs a running GameManager; the count of rules followed goes up either
    // way.
    if (GameManager::IsActive()) ScoreManager::UpdateAIPointsBalance(points);
    ++VeskGameConstants::AIRulesFollowed;
    Log::Info("MULTIPLAYER --> AI :{} Point", what);
}

bool RaceRunning() {
    const auto& hub = GamePlayManager::gameManager;
    return hub && hub->currentGameState == AllGameStates::INGAME;
}

}  // namespace

void AIStats::Describe(Type<AIStats>& type) {
    type.Field("CarName", &AIStats::CarName)
        .Field("AITextPrefab", &AIStats::AITextPrefab)
        .Field("YOffset", &AIStats::YOffset)
        .Field("MaxHealth", &AIStats::MaxHealth);
}

void AIStats::OnCreate() {
    instance = this;
    // A race level's health replaces the car's own. With another kind of level selected, or none,
    // the cast gives null and the car keeps its MaxHealth. This has to happen before the current
    // health is filled from it.
    if (GameManager::IsActive())
        if (const auto* race = dynamic_cast<const MultiplayerLevel*>(GameManager::Instance->Levels().Selected()))
            MaxHealth = race->AIHealth;
    _currentHealth = MaxHealth;
}

void AIStats::OnStart() {
    if (!AITextPrefab) return;
    // The tag is made a child of the car, so it moves with it, YOffset above its origin.
    Object& tag = AITextPrefab->Instantiate(&Owner());
    tag.SetLocalPosition({0, YOffset, 0});
    tag.SetActive(true);
    AIText = tag.GetInChildren<WorldText>();
    // Without a chosen opponent the tag keeps the text of its template.
    if (AIText && VeskGameConstants::_currentAIPlayer) AIText->SetText(VeskGameConstants::_currentAIPlayer->Name());
}

void AIStats::SetCurrentHealth(int health) {
    // Health never goes below zero: a call with -1 stores 0 and stops the car.
    _currentHealth = std::max(0, health);
    if (_currentHealth > 0) return;
    if (const Ref<RouteDriver> driver = Owner().Get<RouteDriver>()) {
        // canStop is raised before each StopDriving and lowered before each StartDriving
        // throughout; keep the two together.
        driver->canStop = true;
        driver->StopDriving();
    }
}

void MultiplayerAISpawner::Describe(Type<MultiplayerAISpawner>& type) {
    type.Field("Multiplayer_AIRoute", &MultiplayerAISpawner::Multiplayer_AIRoute, Required)
        .Field("routeSpeed", &MultiplayerAISpawner::routeSpeed)
        .Field("topSpeed", &MultiplayerAISpawner::topSpeed)
        .Field("AIWearingSeatBelt", &MultiplayerAISpawner::AIWearingSeatBelt);
}

void MultiplayerAISpawner::OnCreate() { instance = this; }

/// Every race is scored and timed afresh: an earlier race's points or finish must not decide this one.
void MultiplayerAISpawner::OnStart() {
    VeskGameConstants::AIFinishTime = {};
    VeskGameConstants::PlayerFinishTime = {};
    VeskGameConstants::AIRulesFollowed = 0;
    VeskGameConstants::PlayerRulesFollowed = 0;
    if (GameManager::IsActive()) {
        ScoreManager::SetPlayerPointsBalance(0);
        ScoreManager::SetAIPointsBalance(0);
    }
    RaceEndPanel::prizeOwed = true;
    // Last, because spawning may already award the seat belt points, which the resets above would
    // wipe out.
    SpawnAICar();
}

void MultiplayerAISpawner::SpawnAICar() {
    const Ref<Object>& prefab = VeskGameConstants::OpponentCarPrefab;
    if (!prefab) {
        Log::Info("MULTIPLAYER --> no opponent chosen; the player races alone");
        return;
    }
    Object& car = prefab->Instantiate(Owner().Position(), Owner().Rotation());
    // A car without a RouteDriver is still shown, but OnFrame has nothing to release and it stays
    // where it was spawned.
    SpawnedAICar = car.Get<RouteDriver>();
    if (SpawnedAICar) {
        SpawnedAICar->route = Multiplayer_AIRoute;
        SpawnedAICar->speed = routeSpeed;
        SpawnedAICar->SetTopSpeed(topSpeed);
        // Held from the start, so that the car does not drive off during the countdown.
        SpawnedAICar->canStop = true;
        SpawnedAICar->StopDriving();
    }
    if (AIWearingSeatBelt) RewardSeatBeltPoints();
    // Activated last, with the route, the speeds and the hold already in place.
    car.SetActive(true);
}

void MultiplayerAISpawner::RewardSeatBeltPoints() {
    // Adds to the balance only; unlike EarnPoints it does not raise the count of rules followed.
    ScoreManager::UpdateAIPointsBalance(VeskGameConstants::SeatBeltPoints());
    Log::Info("MULTIPLAYER --> AI :Seatbelt Point");
}

/// The countdown holds the opponent; the race's start lets it go.
void MultiplayerAISpawner::OnFrame() {
    // The car is released once. Without this flag every frame of play would start it again and
    // undo the stops made at signs and behind traffic.
    if (released || !SpawnedAICar || !RaceRunning()) return;
    released = true;
    SpawnedAICar->canStop = false;
    SpawnedAICar->StartDriving();
}

void MultiplayerAICarFollowSigns::Describe(Type<MultiplayerAICarFollowSigns>& type) {
    type.Field("OnStopOver", &MultiplayerAICarFollowSigns::OnStopOver)
        .Field("delay", &MultiplayerAICarFollowSigns::delay)
        .Field("followSign", &MultiplayerAICarFollowSigns::followSign)
        .Field("stopCar", &MultiplayerAICarFollowSigns::stopCar);
}

void MultiplayerAICarFollowSigns::OnEnable() {
    // Worked out anew each time the zone is enabled, which replaces a value set earlier.
    isTrafficSignal = static_cast<bool>(Owner().Get<TrafficSignalTrigger>());
}

void MultiplayerAICarFollowSigns::OnDisable() {
    // A zone without a delay has no timer, so its going inactive is what tells the waiting car to
    // drive on.
    if (delay <= 0) OnStopOver();
}

void OpponentSignal::Describe(Type<OpponentSignal>& type) {
    type.Field("red", &OpponentSignal::red, Required).Field("zone", &OpponentSignal::zone, Required);
}

void OpponentSignal::OnFrame() {
    if (!red || !zone) return;
    const bool showsRed = red->IsActive();
    // Acts only when the lamp has changed, so the zone is not switched again on every frame.
    if (zone->IsActiveSelf() == showsRed) return;
    // Red switches the zone on, and its going out switches it off, which raises OnStopOver. The
    // signal mark is set after this because the zone's OnEnable works it out afresh.
    zone->SetActive(showsRed);
    // Its points are a light's, though the judge that makes it one stands apart.
    if (const Ref<MultiplayerAICarFollowSigns> signs = zone->Get<MultiplayerAICarFollowSigns>())
        signs->isTrafficSignal = true;
}

void MultiplayerAICarFollowSpeedLimit::Describe(Type<MultiplayerAICarFollowSpeedLimit>& type) {
    type.Field("speedLimit", &MultiplayerAICarFollowSpeedLimit::speedLimit)
        .Field("followSign", &MultiplayerAICarFollowSpeedLimit::followSign)
        .Field("isEndPoint", &MultiplayerAICarFollowSpeedLimit::isEndPoint);
}

void IKDAI_Stopper::Describe(Type<IKDAI_Stopper>& type) {
    type.Field("finished", &IKDAI_Stopper::finished)
        .Method("StopAICar", &IKDAI_Stopper::StopAICar)
        .Method("StartAICar", &IKDAI_Stopper::StartAICar);
}

void IKDAI_Stopper::OnCreate() {
    driver = Owner().GetInParents<RouteDriver>();
    if (driver) baseTopSpeed = driver->TopSpeed();
}

void IKDAI_Stopper::OnTriggerEnter(Collider& other) {
    Object& zone = other.Owner();
    if (const Ref<MultiplayerAICarFollowSigns> signs = zone.Get<MultiplayerAICarFollowSigns>()) {
        // Remembered before StopAICar is called, which reads the delay and the event from it.
        stopZone = signs;
        if (signs->stopCar) {
            Log::Info("MULTIPLAYER --> Stopped by {}", zone.Name());
            StopAICar();
        }
        // Separate from stopping: a zone can stop the car, earn it points, or do both, and the
        // points are given on entry.
        if (signs->followSign) {
            if (signs->isTrafficSignal) {
                EarnPoints(VeskGameConstants::TrafficSignalPoints(), "traffic signal");
            } else {
                EarnPoints(VeskGameConstants::RoadSignsPoints(), "road sign");
            }
        }
    }
    // Not an alternative to the test above, as one zone may carry both a sign and a speed limit.
    if (const Ref<MultiplayerAICarFollowSpeedLimit> limit = zone.Get<MultiplayerAICarFollowSpeedLimit>()) {
        if (limit->isEndPoint) {
            Finish();
        } else if (driver) {
            // Only the first limit saves the speed. With a top speed of 20 and zones of 10 and
            // then 5 entered before leaving the first, saving again would make 10 the speed to
            // return to.
            if (!speedLimited) baseTopSpeed = driver->TopSpeed();
            speedLimited = true;
            // Converts the sign's figure into the driver's own unit of speed.
            driver->SetTopSpeed(limit->speedLimit / VehicleControl::SpeedUnit);
        }
        if (limit->followSign && !limit->isEndPoint) EarnPoints(VeskGameConstants::RoadSignsPoints(), "road sign");
    }
    if (driver && other.HasTag("TrafficCar")) {
        Log::Info("Stopped by {}", zone.Name());
        // No timer runs here: the car waits until the traffic car leaves the trigger.
        driver->canStop = true;
        driver->StopDriving();
    }
}

/// The first arrival counts: passing the end point again later never changes the opponent's time.
void IKDAI_Stopper::Finish() {
    if (finished) return;
    finished = true;
    // Measured from the same start as the player's time in RaceFinishLine, so the two can be
    // compared.
    VeskGameConstants::AIFinishTime = Time::LocalDate() - VeskGameConstants::levelStartTime;
    Log::Info("MULTIPLAYER--> AI_FinishTime: {}", static_cast<int64_t>(VeskGameConstants::AIFinishTime.TotalSeconds()));
    if (driver)
        if (const Ref<GhostCarEffect> ghost = driver->Owner().GetInChildren<GhostCarEffect>()) ghost->isGhosting = true;
}

void IKDAI_Stopper::OnTriggerExit(Collider& other) {
    if (driver && other.HasTag("TrafficCar")) {
        driver->canStop = false;
        driver->StartDriving();
    }
    if (speedLimited && driver) {
        speedLimited = false;
        driver->SetTopSpeed(baseTopSpeed);
    }
}

void IKDAI_Stopper::OnDisable() {
    // The driver outlives a disabled stopper, so the limit is lifted here and not left on the car.
    if (speedLimited && driver) driver->SetTopSpeed(baseTopSpeed);
    speedLimited = false;
}

void IKDAI_Stopper::StopAICar() {
    // Without a zone there would be neither a delay nor an event to start the car again, so it is
    // not stopped at all.
    if (!driver || !stopZone) return;
    driver->canStop = true;
    driver->StopDriving();
    // A delay of 3 resumes after three seconds; with 0 or less the car waits for the zone's
    // OnStopOver.
    if (stopZone->delay > 0) {
        Start(ResumeAfter(stopZone->delay));
        return;
    }
    stopOverListener = stopZone->OnStopOver.AddListener(this, [this] { StartAICar(); });
}

Task IKDAI_Stopper::ResumeAfter(float seconds) {
    co_await Seconds(seconds);
    StartAICar();
}

void IKDAI_Stopper::StartAICar() {
    // The listener lives on the zone, so it is removed before the zone is forgotten. After a timed
    // stop there is none to remove.
    if (stopZone && stopOverListener != ListenerId::None) stopZone->OnStopOver.RemoveListener(stopOverListener);
    stopOverListener = ListenerId::None;
    stopZone = nullptr;
    if (!driver) return;
    driver->canStop = false;
    driver->StartDriving();
}

void RaceStart::Describe(Type<RaceStart>& type) { type.Field("Card", &RaceStart::Card).Method("Go", &RaceStart::Go); }

void RaceStart::Go() {
    if (Card) Card->SetActive(false);
    CarLink::StartChaseCamera();
    // The opponent stays held through the countdown too, as the spawner waits for the INGAME
    // state.
    if (CountDownTimer::instance) CountDownTimer::instance->InitCountDown();
}

void RaceFinishLine::Describe(Type<RaceFinishLine>&) {}

void RaceFinishLine::OnTriggerEnter(Collider& other) {
    auto& hub = GamePlayManager::gameManager;
    // Only the first crossing during play counts; one before the start or after the end is
    // ignored.
    if (crossed || !hub || !hub->myCar || hub->currentGameState != AllGameStates::INGAME) return;
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // Any collider on the player's car will do, as they are matched by the body they belong to;
    // the opponent and traffic do not end the race.
    if (!body || &body->Owner() != &hub->myCar->Owner()) return;
    crossed = true;
    VeskGameConstants::PlayerFinishTime = Time::LocalDate() - VeskGameConstants::levelStartTime;
    Log::Info("MULTIPLAYER --> Player finished in {} s",
              static_cast<int64_t>(VeskGameConstants::PlayerFinishTime.TotalSeconds()));
    // Set after the time is stored, so whatever reacts to the end of the game finds the player's
    // finish in place.
    hub->currentGameState = AllGameStates::GAMEEND;
}

}  // namespace kerbside
