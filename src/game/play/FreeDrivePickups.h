#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class Text;

/// Keeps up to three coin stars around the player's car in free drive: its zone travels with the car, and every few
/// seconds a star appears at one of the spawn points (objects tagged "Star") inside it.
class StarSpawner : public Component {
public:
    static void Describe(Type<StarSpawner>& type);

    void SpawnRandomStar();

    Ref<Object> target;
    std::vector<Ref<Object>> stars;
    Ref<Object> starToSpawn;
    float range = 0.3f;  // m of scatter about a spawn point
    std::array<Ref<Object>, 3> spawnedStars;
    Ref<Object> lastStarSpawner;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A star falls until it is just above the ground, and shows only once it rests there.
class StarObj : public Component {
public:
    static void Describe(Type<StarObj>& type);

    void DestroyThisStar() { Owner().Destroy(); }

    float starSpawnHeightFromGround = 1;  // m
    int moveSpeed = 1;                    // m a second
    Ref<Object> myStar;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// The part of a star that the car drives through: it pays a random handful of coins.
class StarPickup : public Component {
public:
    static void Describe(Type<StarPickup>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The floating "+N coins" over the HUD, also used by rules for points in free drive.
class FreeDriveCoin : public Component {
public:
    static void Describe(Type<FreeDriveCoin>& type);

    static inline Ref<FreeDriveCoin> instance;

    void PlayCoinAnimation();
    void PlayPointAnimation(int pointGiven);

    Ref<Animator> myAnimator;
    Ref<Text> myText;
    Color PointTextColor{1, 0.85f, 0.2f, 1};

private:
    void OnStart() override;
};

/// Picks one of the free-drive intro's texts at random.
class FreeDriveIntroManager : public Component {
public:
    static void Describe(Type<FreeDriveIntroManager>& type);

    std::vector<std::string> introTopKeys;
    std::vector<std::string> introBottonKeys;
    Ref<Text> desc1Text;
    Ref<Text> desc2Text;

private:
    void OnStart() override;
};

/// Collects one blueprint when the level calls it.
class BlueprintCollector : public Component {
public:
    static void Describe(Type<BlueprintCollector>& type);
    void CollectBluePrint();
};

/// A numbered key that spins until the car takes it, once for good. Scene files name it "Key"; the class has a name
/// of its own, since the input layer's key enumeration already holds that one.
class KeyPickup : public Component {
public:
    static void Describe(Type<KeyPickup>& type);

    int myNumber = 0;
    float speed = 10;  // degrees a second

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    std::string PrefKey() const { return "key" + std::to_string(myNumber); }
};

/// Removes its object when it reaches a boundary zone.
class BoundaryScript : public Component {
public:
    static void Describe(Type<BoundaryScript>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Counts the distance the player drives, into the player's "DistanceDriven".
class DistanceCalculator : public Component {
public:
    static void Describe(Type<DistanceCalculator>& type);

    float distanceDriven = 0;  // km
    float timeinHours = 0;     // h of the last step
    int interval = 3;          // frames between updates

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace kerbside
