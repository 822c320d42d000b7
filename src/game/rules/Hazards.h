#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class Material;
class MeshRenderer;
class Rigidbody;

/// A pedestrian who crosses the road when a car arrives, and stops at the scene's "Stop" marker. Its walking
/// components (the forward mover and the walker) are switched on and off with it.
class PedestrianRoadSign : public Component {
public:
    static void Describe(Type<PedestrianRoadSign>& type);
    void StartPedestrian();
    void StopPedestrin();
    /// Switches the pedestrian's forward mover and walker.
    void SetWalkers(bool on);
    bool keepVertical = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Starts its pedestrian when the player's or an AI car enters; once.
class PedestrianTrigger : public Component {
public:
    static void Describe(Type<PedestrianTrigger>& type);
    Ref<PedestrianRoadSign> myPedestrian;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A rock held up until a car passes under it.
class RockFall : public Component {
public:
    static void Describe(Type<RockFall>&) {}
    void Release(const Object& passer);

private:
    void OnStart() override;

    Ref<Rigidbody> body;
};

/// Lets its parent's rock fall on the car that enters.
class RockFallTrigger : public Component {
public:
    static void Describe(Type<RockFallTrigger>&) {}

    /// The parent's rock, taken at start.
    Ref<RockFall> rockFall;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Switches a list of animators on when the car arrives: falling rocks, flaggers, an opening bridge, a train.
class AnimatorsTrigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
    virtual std::vector<Ref<Animator>>& Animators() = 0;
};

class FallingRocks_Trigger : public AnimatorsTrigger {
public:
    static void Describe(Type<FallingRocks_Trigger>& type);
    std::vector<Ref<Animator>> allFallingRocksAnimators;

private:
    std::vector<Ref<Animator>>& Animators() override { return allFallingRocksAnimators; }
};

class Flaggers_Trigger : public AnimatorsTrigger {
public:
    static void Describe(Type<Flaggers_Trigger>& type);
    std::vector<Ref<Animator>> allFlaggerAnimators;

private:
    std::vector<Ref<Animator>>& Animators() override { return allFlaggerAnimators; }
};

class OpenBridge_Trigger : public AnimatorsTrigger {
public:
    static void Describe(Type<OpenBridge_Trigger>& type);
    std::vector<Ref<Animator>> allBridgeAnimators;

private:
    std::vector<Ref<Animator>>& Animators() override { return allBridgeAnimators; }
};

class Train_Trigger : public AnimatorsTrigger {
public:
    static void Describe(Type<Train_Trigger>& type);
    std::vector<Ref<Animator>> allTrainAnimators;

private:
    std::vector<Ref<Animator>>& Animators() override { return allTrainAnimators; }
};

/// A level crossing's lamps, switched by the train's animation.
class TrainSignal_Trigger : public Component {
public:
    static void Describe(Type<TrainSignal_Trigger>& type);
    void RedSignalOn(int isOn);
    void GreenSignalOn(int isOn);
    void EnableObject(Ref<Object> target);
    void DisableObject(Ref<Object> target);
    std::vector<Ref<Object>> RedSignalObjects, GreenSignalObjects;
};

/// The crossing lamps' two looks; no behaviour.
class TrainColorChange : public Component {
public:
    static void Describe(Type<TrainColorChange>& type);
    Asset<Material> mat1, mat2;
    Ref<MeshRenderer> ren1, ren2;
};

/// Holds a cyclist while the car is inside.
class BikeStopTrigger : public Component {
public:
    static void Describe(Type<BikeStopTrigger>& type);
    Ref<Component> myObject;
    Ref<Animator> myObjectAnime;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A slippery road: at speed 20 or more inside it the car's grip drops to 0.5, and comes back below 20 or on leaving.
class SkidSign : public Component {
public:
    static void Describe(Type<SkidSign>& type);
    int skidSpeedLimit = 20;  // speed units
    float ogStiffness = 0;
    bool isOGStiffnessSet = false;

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A forklift set-piece; no behaviour.
class ForkliftBehaviour : public Component {
public:
    static void Describe(Type<ForkliftBehaviour>&) {}
};

}  // namespace kerbside
