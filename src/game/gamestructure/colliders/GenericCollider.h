#pragma once

#include "engine/audio/AudioClip.h"
#include "game/gamestructure/colliders/ContactGate.h"
#include "game/gamestructure/objects/ObjectComponents.h"

namespace kerbside {

struct Collision;

/// The older contact component: when an object with the tag enters, stays in or leaves its trigger or collider
/// while a level runs, it makes a template copy, plays a sound, shows and hides objects, calls listeners, and its
/// children change coins, points, health or stars or end the level. Superseded by CollisionHandler.
class GenericCollider : public Component, public ContactGate {
public:
    /// The effects of one kind of contact.
    struct TriggerData {
        static void Describe(Type<TriggerData>& type);
        Ref<Object> InstantiatePrefab;
        std::string AddPooledItem;
        Asset<::kerbside::AudioClip> AudioClip;
        std::vector<Ref<Object>> EnableGameObjects, DisableGameObjects;
        SceneObjectEvent Callback;
    };

    static void Describe(Type<GenericCollider>& type);

    TriggerData Enter, Within, Exit;
    bool ProcessWithin = false;

    void ProcessEnter(Object& collidingGameObject);
    void ProcessStay(Object& collidingGameObject);
    void ProcessExit(Object& collidingGameObject);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { ProcessEnter(other.Owner()); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override { ProcessExit(other.Owner()); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    virtual void EnterOccurred(Object& /*collidingGameObject*/) {}
    virtual void StayOccurred(Object& /*collidingGameObject*/) {}
    virtual void ExitOccurred(Object& /*collidingGameObject*/) {}

private:
    void Run(TriggerData& data, Object& collidingGameObject);
};

/// Adds coins to the current player and the selected level.
class CoinCollider : public GenericCollider {
public:
    static void Describe(Type<CoinCollider>& type);
    int CoinChange = 1;
    bool ChangePlayerCoins = true, ChangeLevelCoins = true;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};

/// Adds points to the current player and the selected level.
class PointsCollider : public GenericCollider {
public:
    static void Describe(Type<PointsCollider>& type);
    int PointsChange = 1;
    bool ChangePlayerPoints = true, ChangeLevelPoints = true;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};

/// Changes the current player's health, within its limits.
class HealthCollider : public GenericCollider {
public:
    static void Describe(Type<HealthCollider>& type);
    float HealthChange = -0.1f;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};

/// Wins a star of the current level.
class StarCollider : public GenericCollider {
public:
    static void Describe(Type<StarCollider>& type);
    int StarNumber = 1;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};

/// Ends the level, won or lost, with the game-over dialog after a delay in seconds.
class WinLevelCollider : public GenericCollider {
public:
    static void Describe(Type<WinLevelCollider>& type);
    float ShowDialogDelay = 0;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};
class LoseLevelCollider : public GenericCollider {
public:
    static void Describe(Type<LoseLevelCollider>& type);
    float ShowDialogDelay = 0;

protected:
    void EnterOccurred(Object&) override;
    void StayOccurred(Object& other) override { EnterOccurred(other); }
};

}  // namespace kerbside
