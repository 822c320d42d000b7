#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class CarCameras;
class Cars;
class VehicleControl;

/// Builds a drivable car from a driving rig and a separate car model: the model's body, wheels, lamps, blinkers and
/// doors move into the rig and are wired into its controller and root by their child names, and the rig's
/// placeholders go.
class PlayerCarIntegration : public Component {
public:
    static void Describe(Type<PlayerCarIntegration>& type);

    void DestroyWheels();

    Ref<Object> newCar;
    Ref<Object> newBody, oldBody, newWheels, oldWheels;
    Ref<VehicleControl> vehicle;
    Ref<Object> newReverseLights, oldReverseLights;
    std::vector<Ref<Object>> oldLeftBlinkers, oldRightBlinkers;
    Ref<Object> newBlinkers, newTailLight, oldTailLight;
    Ref<Object> headlights, dipperHeadlights, shadow, doors, leftDoor, rightDoor;
    Ref<Cars> car;

private:
    void OnCreate() override;
    void TakeWheels();
    void TakeLamps();
    void TakeDoors();
    void ReplaceBody();
};

/// A level with several player cars, one driven at a time.
class SwitchCar : public Component {
public:
    static void Describe(Type<SwitchCar>& type);

    void Switch();

    std::vector<Ref<Object>> cars;
    Ref<CarCameras> cam;
    Ref<Object> carsContainer;
    int counter = 0;  ///< index of the driven car, raised before each switch

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Removes its object 5 s after it starts.
class tempCar : public Component {
public:
    static void Describe(Type<tempCar>& type);

private:
    void OnStart() override { Owner().Destroy(5); }
};

/// A marker without behaviour.
class AutoConnectJoint : public Component {
public:
    static void Describe(Type<AutoConnectJoint>& type);
};

}  // namespace kerbside
