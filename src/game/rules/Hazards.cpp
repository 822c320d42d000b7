/*
 * Runs the roadside hazards that react when something enters, stays in or leaves a trigger volume:
 * a crossing pedestrian, a falling rock, animated scenery, crossing lamps, a held cyclist and a
 * slippery patch. The pedestrian and the rock are split in two, with a separate trigger object
 * that detects the arrival and calls into the actor it is linked to. The other volumes switch
 * animators, components or the car's grip directly. The slippery patch also depends on order: it
 * has to record the car's normal stiffness in a frame update before its trigger handlers will
 * touch it.
 */
#include "game/rules/Hazards.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RuleSteps.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void PedestrianRoadSign::Describe(Type<PedestrianRoadSign>& type) {
    // The registered strings are separate from the C++ names, so renaming a method here does not
    // rename what is looked up by string.
    type.Field("keepVertical", &PedestrianRoadSign::keepVertical)
        .Method("StartPedestrian", &PedestrianRoadSign::StartPedestrian)
        .Method("StopPedestrin", &PedestrianRoadSign::StopPedestrin);
}

// Clears only the animator's flag. The walker components keep the enabled state the scene gave
// them until SetWalkers is called.
void PedestrianRoadSign::OnStart() { StopPedestrin(); }

void PedestrianRoadSign::StartPedestrian() {
    if (const Ref<Animator> animator = Owner().Get<Animator>()) animator->SetBool("walking", true);
}

void PedestrianRoadSign::StopPedestrin() {
    if (const Ref<Animator> animator = Owner().Get<Animator>()) animator->SetBool("walking", false);
}

void PedestrianRoadSign::SetWalkers(bool on) {
    // Looks the two components up by type name and skips a missing one, so a pedestrian may carry
    // one, both or neither.
    for (const char* walker : {"MoveForward", "SmartPedestrian"})
        if (const Ref<Component> found = Owner().GetByTypeName(walker)) found->SetEnabled(on);
}

void PedestrianRoadSign::OnFrame() {
    if (!keepVertical) return;
    const Vec3 euler = Owner().LocalEuler();
    // Only the X angle is pinned to 90; Y and Z are read back first so that turning the pedestrian
    // still works.
    Owner().SetLocalEuler({90, euler.y, euler.z});
}

void PedestrianRoadSign::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Stop")) return;
    // Both calls are needed: the first ends the walking animation, the second stops the components
    // that move the pedestrian.
    StopPedestrin();
    SetWalkers(false);
}

void PedestrianTrigger::Describe(Type<PedestrianTrigger>& type) {
    type.Field("myPedestrian", &PedestrianTrigger::myPedestrian);
}

void PedestrianTrigger::OnTriggerEnter(Collider& other) {
    if ((!other.HasTag("Car") && !other.HasTag("ai")) || !myPedestrian) return;
    myPedestrian->StartPedestrian();
    myPedestrian->SetWalkers(true);
    // Switching off its own collider is what makes the trigger fire once. An entry that fails the
    // checks above leaves it armed.
    if (const Ref<Collider> own = Owner().Get<Collider>()) own->SetEnabled(false);
}

void RockFall::OnStart() { body = Owner().Get<Rigidbody>(); }

void RockFall::Release(const Object& passer) {
    // The tag is checked here because RockFallTrigger forwards whatever enters. Clearing the
    // kinematic flag hands the rock over to the physics simulation, so it falls.
    if (body && passer.HasTag("Car")) body->SetKinematic(false);
}

void RockFallTrigger::OnStart() {
    // Only the direct parent is searched. Without a parent, or without a RockFall on it, the
    // reference is null and the trigger does nothing.
    const Ref<Object> parent = Owner().Parent();
    rockFall = parent ? parent->Get<RockFall>() : nullptr;
}

void RockFallTrigger::OnTriggerEnter(Collider& other) {
    if (rockFall) rockFall->Release(other.Owner());
}

void AnimatorsTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // The list comes from the derived class, so one handler serves every kind. Leaving the volume
    // does not switch the animators off again.
    for (const Ref<Animator>& animator : Animators())
        if (animator) animator->SetEnabled(true);
}

void FallingRocks_Trigger::Describe(Type<FallingRocks_Trigger>& type) {
    type.Field("allFallingRocksAnimators", &FallingRocks_Trigger::allFallingRocksAnimators);
}
void Flaggers_Trigger::Describe(Type<Flaggers_Trigger>& type) {
    type.Field("allFlaggerAnimators", &Flaggers_Trigger::allFlaggerAnimators);
}
void OpenBridge_Trigger::Describe(Type<OpenBridge_Trigger>& type) {
    type.Field("allBridgeAnimators", &OpenBridge_Trigger::allBridgeAnimators);
}
void Train_Trigger::Describe(Type<Train_Trigger>& type) {
    type.Field("allTrainAnimators", &Train_Trigger::allTrainAnimators);
}

void TrainSignal_Trigger::Describe(Type<TrainSignal_Trigger>& type) {
    type.Field("RedSignalObjects", &TrainSignal_Trigger::RedSignalObjects)
        .Field("GreenSignalObjects", &TrainSignal_Trigger::GreenSignalObjects)
        .Method("RedSignalOn", &TrainSignal_Trigger::RedSignalOn)
        .Method("GreenSignalOn", &TrainSignal_Trigger::GreenSignalOn)
        .Method("EnableObject", &TrainSignal_Trigger::EnableObject)
        .Method("DisableObject", &TrainSignal_Trigger::DisableObject);
}

// Exactly 1 lights the lamps; 0, 2 or -1 turn them off. The green list is not touched, so changing
// from green to red takes RedSignalOn(1) and GreenSignalOn(0).
void TrainSignal_Trigger::RedSignalOn(int isOn) {
    for (const Ref<Object>& lamp : RedSignalObjects)
        if (lamp) lamp->SetActive(isOn == 1);
}

void TrainSignal_Trigger::GreenSignalOn(int isOn) {
    for (const Ref<Object>& lamp : GreenSignalObjects)
        if (lamp) lamp->SetActive(isOn == 1);
}

void TrainSignal_Trigger::EnableObject(Ref<Object> target) {
    if (target) target->SetActive(true);
}

void TrainSignal_Trigger::DisableObject(Ref<Object> target) {
    if (target) target->SetActive(false);
}

void TrainColorChange::Describe(Type<TrainColorChange>& type) {
    type.Field("mat1", &TrainColorChange::mat1)
        .Field("mat2", &TrainColorChange::mat2)
        .Field("ren1", &TrainColorChange::ren1)
        .Field("ren2", &TrainColorChange::ren2);
}

void BikeStopTrigger::Describe(Type<BikeStopTrigger>& type) {
    type.Field("myObject", &BikeStopTrigger::myObject).Field("myObjectAnime", &BikeStopTrigger::myObjectAnime);
}

// Repeats while the car is inside, so the hold is applied again even if something else re-enables
// the cyclist meanwhile.
void BikeStopTrigger::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (myObject) myObject->SetEnabled(false);
    if (myObjectAnime) myObjectAnime->SetEnabled(false);
}

void BikeStopTrigger::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    // Both are switched on whatever their state was before the car came.
    if (myObject) myObject->SetEnabled(true);
    if (myObjectAnime) myObjectAnime->SetEnabled(true);
}

void SkidSign::Describe(Type<SkidSign>& type) {
    type.Field("skidSpeedLimit", &SkidSign::skidSpeedLimit)
        .Field("ogStiffness", &SkidSign::ogStiffness)
        .Field("isOGStiffnessSet", &SkidSign::isOGStiffnessSet);
}

void SkidSign::OnFrame() {
    // Waits frame by frame until the hub has a car, then records its stiffness once. Later changes
    // to the normal stiffness are not picked up.
    if (isOGStiffnessSet) return;
    GamePlayManager* hub = RuleSteps::Hub();
    if (!hub || !hub->myCar) return;
    ogStiffness = hub->myCar->carSetting.stiffness;
    isOGStiffnessSet = true;
}

void SkidSign::OnTriggerStay(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!other.HasTag("Car") || !RuleSteps::CarAbove(other) || !isOGStiffnessSet || !hub || !hub->myCar) return;
    VehicleControl& car = *hub->myCar;
    // Set again on every stay step, so slowing down inside restores the grip: with the limit at
    // 20, speed 20 gives 0.5 and 19.9 gives ogStiffness.
    car.carSetting.stiffness = car.speed >= static_cast<float>(skidSpeedLimit) ? 0.5f : ogStiffness;
}

void SkidSign::OnTriggerExit(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!other.HasTag("Car") || !RuleSteps::CarAbove(other) || !isOGStiffnessSet || !hub || !hub->myCar) return;
    // A car that leaves at or above the limit still has 0.5 from its last stay step, and no
    // further stay step will undo it.
    hub->myCar->carSetting.stiffness = ogStiffness;
}

}  // namespace kerbside
