#pragma once

#include <vector>

#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

class Animator;
class MeshRenderer;
class MoveForward;
class Rigidbody;
class WaypointContainer;

/// Gives each waypoint set (each direct child of `pedestrianParent`) one pedestrian, copied from a random template
/// and placed at the set's first waypoint; then switches on every set within 1000 m of the player's car. The last
/// template is never picked, so the list ends with a spare.
class SmartPedestrianController : public Component {
public:
    static void Describe(Type<SmartPedestrianController>& type);

    void UpdatePedestrians();

    std::vector<Ref<Object>> pedestrians;
    std::vector<Ref<Object>> pedestrianPrefabs;
    Ref<Object> pedestrianParent;
    float timer = 0;  ///< kept with the template; not used
    Vec3 lastUpdatePos{0};

private:
    void OnStart() override;
};

/// Walks a pedestrian round the waypoints of its set: it turns to face the next point while its MoveForward carries it
/// along. With the player's car more than 100 m away it falls asleep (walker, animator and children off) and looks
/// again once a second; within 100 m it wakes. `isTrain` walkers never sleep. Walking needs the figure on screen;
/// sleeping and waking do not, since a sleeper's figure is switched off.
class SmartPedestrian : public CoreMonoBeh {
public:
    static void Describe(Type<SmartPedestrian>& type);

    /// Turns to face the point, upright.
    void MoveTowards(Vec3 destination);
    bool Asleep() const { return timer > 0; }

    int currentWaypoint = 0;
    bool triggered = false;  ///< kept with the template; not used
    float timer = 0;         ///< seconds until the next look while asleep; 0 or less awake
    bool isTrain = false;

private:
    void CoreInitSetup() override;
    void CoreAwake() override;
    void CoreStart() override;
    void CoreUpdate() override;
    bool Visible() const;
    void Sleep(bool asleep);

    Ref<WaypointContainer> container;
    Ref<Animator> animator;
    Ref<MeshRenderer> mesh;
    Ref<MoveForward> walker;
};

/// Carries its object along its own forward axis at `speed` while its figure is on screen.
class MoveForward : public Component {
public:
    static void Describe(Type<MoveForward>& type);

    float speed = 1.3f;  ///< metres a second

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Animator> animator;
    Ref<MeshRenderer> mesh;
};

/// An older walker pushed by a force towards waypoint `currentWaypoint`; numbered marker zones (tag "way") tell it
/// which waypoint to head for next.
class pedestrianNew : public Component {
public:
    static void Describe(Type<pedestrianNew>& type);

    Ref<Object> teleportPoint;  ///< kept with the template; not used
    std::vector<Ref<Object>> waypoints;
    int currentWaypoint = 0;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rigidbody> rb;
};

}  // namespace kerbside
