/*
 * Fits a new car's body, wheels and lamps onto an existing driving rig, and separately switches
 * control among a list of cars. The fitting runs once on creation: it first points the controller
 * at the new parts, then removes the old ones and reparents the new, and finally destroys what is
 * left of the donor. Switching parks every car and then wakes the one at the counter, handing it
 * to the game manager and the camera.
 */
#include "game/vehicle/CarSwap.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

// A null parent gives null, so lookups can be chained and only the final result needs a check.
Ref<Object> Child(const Ref<Object>& parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}

void Drop(const Ref<Object>& object) {
    if (object) object->Destroy();
}

}  // namespace

void PlayerCarIntegration::Describe(Type<PlayerCarIntegration>& type) {
    type.Field("newCar", &PlayerCarIntegration::newCar).Method("DestroyWheels", &PlayerCarIntegration::DestroyWheels);
}

void PlayerCarIntegration::OnCreate() {
    vehicle = Get<VehicleControl>();
    car = Get<Cars>();
    if (!vehicle || !car || !newCar) return;
    car->SetEnabled(false);
    oldBody = Child(&Owner(), "Body");
    newBody = Child(newCar, "Body");
    oldWheels = Child(&Owner(), "Wheels");
    newWheels = Child(newCar, "Wheels");
    // Both parts are required: nothing of the old car is removed before this check has passed.
    if (!newBody || !newWheels) return;
    TakeWheels();
    TakeLamps();
    TakeDoors();
    ReplaceBody();
    // The old wheel colliders are left in place for another second before they are removed.
    Delay("DestroyWheels", 1, [this] { DestroyWheels(); });
    // Must come after ReplaceBody, which moves the body and wheels out from under the donor;
    // otherwise they would still belong to the object being destroyed.
    newCar->Destroy();
}

void PlayerCarIntegration::TakeWheels() {
    ConnectWheel& wheels = vehicle->carWheels.wheels;
    wheels.frontRight = Child(newWheels, "FrontRight");
    wheels.frontLeft = Child(newWheels, "FrontLeft");
    wheels.backRight = Child(newWheels, "BackRight");
    wheels.backLeft = Child(newWheels, "BackLeft");
}

void PlayerCarIntegration::TakeLamps() {
    newReverseLights = Child(newBody, "Reverse_Lights");
    oldReverseLights = Child(oldBody, "Reverse_Lights");
    Drop(oldReverseLights);
    // Only slot 0 is replaced, so an empty list needs a slot first. The slot may end up null when
    // the new body has no such lamps, which the lamp code skips.
    if (vehicle->reverseLights.empty()) vehicle->reverseLights.resize(1);
    vehicle->reverseLights[0] = newReverseLights;

    oldLeftBlinkers = vehicle->leftBlinker;
    oldRightBlinkers = vehicle->rightBlinker;
    newBlinkers = Child(newBody, "Blinkers");
    vehicle->leftBlinker.clear();
    vehicle->rightBlinker.clear();
    if (newBlinkers)
        for (const Ref<Object>& lamp : newBlinkers->Children()) {
            // Sides are told apart by lower-case text in the lamp's name: "lamp_right" is taken,
            // "Lamp_Right" is not, and a lamp matching neither word is left out.
            if (lamp->Name().find("right") != std::string::npos) vehicle->rightBlinker.push_back(lamp);
            if (lamp->Name().find("left") != std::string::npos) vehicle->leftBlinker.push_back(lamp);
        }

    oldTailLight = Child(oldBody, "Tail_Lights");
    newTailLight = Child(newBody, "Tail_Lights");
    if (vehicle->brakeLightsObj.empty()) vehicle->brakeLightsObj.resize(1);
    vehicle->brakeLightsObj[0] = newTailLight;

    // The rig's own headlights and shadow stay: they move to the new body.
    headlights = Child(oldBody, "Headlights");
    dipperHeadlights = Child(oldBody, "dipper headlights");
    shadow = Child(oldBody, "Shadow");
    // Has to happen before ReplaceBody drops the old body, under which these three were found.
    for (const Ref<Object>& kept : {headlights, dipperHeadlights, shadow})
        if (kept) kept->SetParent(newBody);
}

void PlayerCarIntegration::TakeDoors() {
    doors = Child(newBody, "Doors");
    if (!doors) return;
    leftDoor = Child(doors, "Door_Left");
    rightDoor = Child(doors, "Door_Right");
    // A door missing from the new body leaves the car's existing reference unchanged.
    if (leftDoor) car->leftDoor = leftDoor->Get<MeshRenderer>();
    if (rightDoor) car->rightDoor = rightDoor->Get<MeshRenderer>();
}

void PlayerCarIntegration::ReplaceBody() {
    Drop(oldWheels);
    Drop(oldBody);
    newBody->SetParent(&Owner());
    newWheels->SetParent(&Owner());
    car->body = newBody->Get<MeshRenderer>();
    car->carName = Owner().Name();
}

void PlayerCarIntegration::DestroyWheels() {
    std::vector<Ref<WheelCollider>> colliders = Owner().GetAllInChildren<WheelCollider>(Search::IncludeInactive);
    // Removes at most the first four colliders found, inactive ones included, together with the
    // objects that carry them. The component then removes itself, its work being done.
    for (size_t i = 0; i < colliders.size() && i < 4; ++i) colliders[i]->Owner().Destroy();
    Destroy();
}

void SwitchCar::Describe(Type<SwitchCar>& type) {
    type.Field("cars", &SwitchCar::cars)
        .Field("carsContainer", &SwitchCar::carsContainer)
        .Method("Switch", &SwitchCar::Switch);
}

void SwitchCar::OnStart() {
    if (!carsContainer) carsContainer = Object::Find("AllCarsContainer");
    cam = CarCameras::instance;
    Switch();
}

void SwitchCar::Switch() {
    // Advances before the loop, so the counter names the car being switched to. With the counter
    // at 1 and three cars, cars 0 and 2 stay parked and car 1 is driven.
    ++counter;
    for (size_t i = 0; i < cars.size(); ++i) {
        // Every entry is dereferenced, so the list must not hold empty references.
        Object& entry = *cars[i];
        if (carsContainer) entry.SetParent(carsContainer);
        entry.SetActive(true);
        entry.SetLocalScale(Vec3(1));
        // Parking applies to the chosen car too, which is released further down. This leaves no
        // second car under control, whichever one was driven before.
        if (Ref<Rigidbody> body = entry.Get<Rigidbody>()) body->SetKinematic(true);
        Ref<VehicleControl> controller = entry.Get<VehicleControl>();
        Ref<Cars> root = entry.Get<Cars>();
        if (controller) controller->SetEnabled(false);
        if (root) {
            root->SetEnabled(false);
            root->SetCurrentCamPos(Cars::allCamPos::normal);
        }
        if (static_cast<int>(i) != counter) continue;
        if (GamePlayManager::gameManager) {
            GamePlayManager::gameManager->myCar = controller;
            GamePlayManager::gameManager->myCarRigidbody = entry.Get<Rigidbody>();
        }
        if (Ref<Rigidbody> body = entry.Get<Rigidbody>()) body->SetKinematic(false);
        // The camera reference was taken in OnStart, before the first Switch; without a camera the
        // cars still change.
        if (cam) cam->SetTarget(&entry);
        if (controller) controller->SetEnabled(true);
        if (root) root->SetEnabled(true);
    }
    Log::Info("Counter  {}", counter);
}

void SwitchCar::OnFrame() {
    if (Input::KeyDown(Key::H)) Switch();
    // Copies the first car into the fifth place, for lists that have one.
    if (Input::KeyDown(Key::J) && cars.size() >= 5) cars[4] = cars[0];
}

void tempCar::Describe(Type<tempCar>&) {}
void AutoConnectJoint::Describe(Type<AutoConnectJoint>&) {}

}  // namespace kerbside
