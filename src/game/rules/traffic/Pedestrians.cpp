/*
 * Walks pedestrians round loops of waypoints and rests those far from the car. The controller puts
 * a prefab copy into each set and switches on the sets near the car. SmartPedestrian only steers:
 * it turns its object towards the next waypoint while MoveForward on the same object carries it
 * ahead, and it puts both the walking and the animation to sleep at a distance. pedestrianNew is a
 * separate walker driven by physics force, which learns its next waypoint from the names of the
 * marker zones it enters.
 */
#include "game/rules/traffic/Pedestrians.h"

#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/Waypoints.h"

namespace kerbside {
namespace {

constexpr float SwitchOnReach = 1000;  ///< metres from the car within which the sets are switched on
constexpr float SleepReach = 100;      ///< metres from the car beyond which a pedestrian sleeps
constexpr float LookAgain = 1;         ///< seconds between a sleeper's looks
constexpr float Arrived = 1;           ///< metres from a waypoint at which it counts as reached
constexpr float Push = 5000;           ///< newtons a second of the older walker's push

/// The player's car, when the level's hub has one.
Object* PlayerCar() {
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    return hub && hub->myCar ? &hub->myCar->Owner() : nullptr;
}

}  // namespace

void SmartPedestrianController::Describe(Type<SmartPedestrianController>& type) {
    type.Field("pedestrians", &SmartPedestrianController::pedestrians)
        .Field("pedestrianPrefabs", &SmartPedestrianController::pedestrianPrefabs)
        .Field("pedestrianParent", &SmartPedestrianController::pedestrianParent)
        .Field("timer", &SmartPedestrianController::timer)
        .Method("UpdatePedestrians", &SmartPedestrianController::UpdatePedestrians);
}

void SmartPedestrianController::OnStart() {
    if (pedestrianPrefabs.empty() || !pedestrianParent) return;
    const int sets = pedestrianParent->ChildCount();
    for (int i = 0; i < sets; ++i) {
        Object& set = pedestrianParent->Child(i);
        const int pick = Random::Range(0, std::max(static_cast<int>(pedestrianPrefabs.size()) - 1, 1));
        const Ref<Object> chosen = pedestrianPrefabs[static_cast<size_t>(pick)];
        if (!chosen) continue;
        // The copy becomes a child of the set because SmartPedestrian looks for its waypoint
        // container among its parent's children.
        Object& copy = chosen->Instantiate(&set);
        copy.SetActive(true);
        // There is no early exit, so with several containers the last usable one sets the
        // position; CoreStart likewise keeps the last one it finds.
        for (int c = 0; c < set.ChildCount(); ++c) {
            const Ref<WaypointContainer> container = set.Child(c).Get<WaypointContainer>();
            if (container && !container->waypoints.empty() && container->waypoints.front())
                copy.SetPosition(container->waypoints.front()->Position());
        }
        // Stores the set, not the copy. A set whose chosen prefab is empty was skipped above and
        // is not switched on from here.
        pedestrians.push_back(&set);
    }
    UpdatePedestrians();
}

// Only ever switches sets on. The distance is taken from the set's own position, not from the
// pedestrian walking in it.
void SmartPedestrianController::UpdatePedestrians() {
    Object* car = PlayerCar();
    lastUpdatePos = car ? car->Position() : Vec3(0);
    if (!car) return;
    for (const Ref<Object>& set : pedestrians)
        if (set && Distance(set->Position(), car->Position()) < SwitchOnReach) set->SetActive(true);
}

void SmartPedestrian::Describe(Type<SmartPedestrian>& type) {
    type.Field("currentWaypoint", &SmartPedestrian::currentWaypoint)
        .Field("triggered", &SmartPedestrian::triggered)
        .Field("timer", &SmartPedestrian::timer)
        .Field("isTrain", &SmartPedestrian::isTrain);
}

void SmartPedestrian::CoreInitSetup() { UM_SETTINGS_UPDATE = LoopUpdateSettings(204, true, true); }

void SmartPedestrian::CoreAwake() {
    walker = Owner().Get<MoveForward>();
    animator = Owner().Get<Animator>();
}

void SmartPedestrian::CoreStart() {
    if (const Ref<Object> set = Owner().Parent())
        for (int i = 0; i < set->ChildCount(); ++i)
            if (const Ref<WaypointContainer> found = set->Child(i).Get<WaypointContainer>()) container = found;
    if (container && !container->waypoints.empty()) {
        const size_t at = static_cast<size_t>(currentWaypoint) % container->waypoints.size();
        if (container->waypoints[at]) MoveTowards(container->waypoints[at]->Position());
    }
    // Inactive children are searched too, since the figure may be switched off at this moment.
    mesh = Owner().GetInChildren<MeshRenderer>(Search::IncludeInactive);
}

void SmartPedestrian::MoveTowards(Vec3 destination) {
    const Vec3 facing = Flat(destination - Owner().Position());
    // Standing on the destination leaves no direction to look in, so the old heading is kept.
    if (Length(facing) > 1e-4f) Owner().SetRotation(LookRotation(facing));
}

// Without a mesh this is false, and an awake pedestrian then neither steers nor falls asleep.
bool SmartPedestrian::Visible() const { return mesh && mesh->IsRunning() && mesh->IsVisible(); }

// The owner itself stays active, because this component sits on it and has to count down to its
// own waking. The timer holds the wait until the next look, or 0 for a pedestrian that is awake.
void SmartPedestrian::Sleep(bool asleep) {
    if (walker) walker->SetEnabled(!asleep);
    if (animator) animator->SetEnabled(!asleep);
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(!asleep);
    timer = asleep ? LookAgain : 0;
}

void SmartPedestrian::CoreUpdate() {
    Object* car = PlayerCar();
    if (!car) return;
    // A sleeper's figure is off and so never on screen: it counts down and looks for the car all the same.
    if (!Asleep() && !Visible()) return;
    if (!container) {
        Log::Error("Waypoints Container Couldn't Found!");
        return;
    }
    if (container->waypoints.empty()) {
        Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
        return;
    }
    const auto at = static_cast<size_t>(currentWaypoint);
    // The cast turns a negative index into a huge one, so this single comparison covers both ends
    // of the list.
    if (at >= container->waypoints.size() || !container->waypoints[at]) return;
    const float away = Distance(Owner().Position(), car->Position());
    if (Asleep()) {
        timer -= Time::Delta();
        // A sleeper acts on the distance only when the countdown ends, so it can wake up to a
        // second after the car comes near. It does not advance its waypoint meanwhile.
        if (timer <= 0) {
            if (away < SleepReach)
                Sleep(false);
            else
                timer = LookAgain;
        }
    } else if (Distance(Owner().Position(), container->waypoints[at]->Position()) < Arrived) {
        // Wraps round to close the loop: with four waypoints, 3 is followed by (3 + 1) % 4 = 0.
        currentWaypoint = (currentWaypoint + 1) % static_cast<int>(container->waypoints.size());
        if (const Ref<Object> next = container->waypoints[static_cast<size_t>(currentWaypoint)])
            MoveTowards(next->Position());
    }
    // At exactly 100 m neither comparison holds, so the pedestrian keeps its present state. A
    // pedestrian woken just above is nearer than that and cannot fall asleep again in the same
    // frame. Those marked isTrain stay awake at any distance.
    if (away > SleepReach && !isTrain && !Asleep()) Sleep(true);
}

void MoveForward::Describe(Type<MoveForward>& type) { type.Field("speed", &MoveForward::speed); }

void MoveForward::OnStart() {
    animator = Owner().Get<Animator>();
    mesh = Owner().GetInChildren<MeshRenderer>(Search::IncludeInactive);
}

void MoveForward::OnFrame() {
    // SmartPedestrian stops steering under the same condition. If the walk went on unseen, the
    // figure would run straight past its waypoint with nobody turning it.
    if (!mesh || !mesh->IsRunning() || !mesh->IsVisible()) return;
    Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * Time::Delta());
}

void pedestrianNew::Describe(Type<pedestrianNew>& type) {
    type.Field("teleportPoint", &pedestrianNew::teleportPoint)
        .Field("waypoints", &pedestrianNew::waypoints)
        .Field("currentWaypoint", &pedestrianNew::currentWaypoint);
}

void pedestrianNew::OnStart() { rb = Owner().Get<Rigidbody>(); }

void pedestrianNew::OnPhysicsStep() {
    if (waypoints.empty() || !rb) return;
    // Keeps the index inside the list even if the scene sets it too high or below zero.
    const auto at = static_cast<size_t>(Clamp(currentWaypoint, 0, static_cast<int>(waypoints.size()) - 1));
    const Ref<Object> target = waypoints[at];
    if (!target) return;
    // Takes the walker's own height for the target, so it turns on the level and does not tilt
    // towards a higher or lower waypoint.
    const Vec3 targetPoint =
        Vec3(target->Position().x, Owner().Position().y, target->Position().z) - Owner().Position();
    // Turns by a share of the remaining angle: a step of 0.02 s covers 2 × 0.02 = 4 percent of it,
    // so the turn eases out.
    if (Length(targetPoint) > 1e-4f)
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(targetPoint, Axis::Up), 2 * Time::Delta()));
    // Pushes along the present facing, not straight at the target, so the walker follows a curve
    // while it is still turning. A step of 0.02 s gives 5000 × 0.02 = 100.
    rb->AddForce(Owner().Forward() * Push * Time::Delta());
}

/// A marker zone's name is the waypoint to head for; one at or past the end starts the walk again.
void pedestrianNew::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("way")) return;
    const std::string& name = other.Owner().Name();
    int number = 0;
    // Leading digits are enough, so a zone named 3b gives 3, while a name that starts with a
    // letter changes nothing.
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return;
    // With five waypoints, a zone named 4 leads to the last one and a zone named 5 leads back to
    // 0.
    currentWaypoint = number >= static_cast<int>(waypoints.size()) || number < 0 ? 0 : number;
}

}  // namespace kerbside
