#pragma once

#include <vector>

#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

class AudioSource;
class MeshRenderer;
class PathFollower;
class Rigidbody;
class WheelCollider;

/// A traffic car's own driver, on the car's root beside its PathFollower: it turns the follower's steering, brake and
/// throttle into wheel torques (or, with `superSimplePhysics`, into forces on the body), shifts gears, sets the
/// engine's pitch, lights the brake lamps and blinks the turn lamps, and marks the car crashed on a hard impact. The
/// central loop drives it; a TSAIBehaviour zone switches it off while the player's car touches the car.
class TSSimpleCar : public CoreMonoBeh {
public:
    static void Describe(Type<TSSimpleCar>& type);

    /// The follower's decisions: steering -1..1 (unclamped), brake and throttle 0..1.
    void OnAIUpdate(float steering, float brakeInput, float throttle, bool isUpSideDown);
    /// The car's speed in its own axes, metres a second.
    void UpdateCarSpeed(float& carSpeed);
    void OnTurnLeft(bool isTurning);
    void OnTurnRight(bool isTurning);
    Ref<Rigidbody> _body() const { return body; }
    float Brake() const { return brake; }
    float MySpeed() const { return mySpeed; }
    float Steering() const { return steering; }

    std::vector<Ref<WheelCollider>> FrontWheels, BackWheels, aditionalBrakeWheels;
    bool playerControlled = false;
    bool engineAudioEnabled = true;
    std::vector<float> GearRatio{3.5f, 2.5f, 2, 1.5f, 1};
    int CurrentGear = 0;
    float EngineTorque = 600;  ///< newton metres at full throttle; in simple mode a force factor
    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    float maxAcceleration = 5;  ///< metres a second per second above which drag is raised
    float brakeTorque = 400;    ///< newton metres at full brake; in simple mode a force factor
    std::vector<Ref<MeshRenderer>> brakeLigths;
    float brakeIntensityRate = 0.2f;  ///< kept with the template; not used
    bool enableDisableBrakeLights = false;
    bool superSimplePhysics = false;
    float turnSpeed = 3;          ///< degrees of yaw per unit of steering per frame, in simple mode
    float carGrip = 70;           ///< side grip at high speed, in simple mode
    float maxSpeed = 50;          ///< metres a second from which no new drive is applied
    float maxSpeedToTurn = 0.2f;  ///< metres a second at or below which it does not yaw, in simple mode
    bool upSideDown = false;
    bool crashed = false;
    bool carCanCrash = false;
    float minSpdForCrash = 10;  ///< metres a second of impact
    std::vector<Ref<Object>> turnRightLight, turnLeftLight;
    Ref<Object> CoM;

private:
    void CoreInitSetup() override;
    void CoreAwake() override;
    void CoreOnEnable() override;
    void CoreStart() override;
    void CoreFixedUpdate() override;
    void CoreUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetCentreOfMass(bool simple);
    void DriveWheels(float steerAngle, float motor, float brakeForce);
    void PlayerDrive();
    void SuperSimplePhysicsUpdate(float throttle);
    void RotateVisualWheels(float steerAngle);
    void ShiftGears();
    void BrakeLight();
    void SimpleForces(float dt);
    void DragControl(float dt);
    static void SwitchLamps(const std::vector<Ref<Object>>& lamps, bool on);
    Task LightBlinking(std::vector<Ref<Object>> lamps);

    float EngineRPM = 0, brake = 0, RPM = 0;
    Ref<Rigidbody> body;
    std::vector<Ref<Rigidbody>> bodies;
    float steering = 0;
    Ref<PathFollower> ai;
    float lastSpeed = 0, speed = 0, myAccel = 0;
    bool blinking = false;
    std::vector<Ref<Object>> frontWheels, rearWheels;
    float mySpeed = 0;
    Vec3 flatDir{0, 0, 1}, engineForce{0}, impulse{0};
    Ref<AudioSource> audioSource;
    float rotation = 0;  ///< radians the visual wheels have rolled
};

/// A trigger on a traffic car: while the player's car touches it, the traffic car is held still (its body's position
/// frozen, its driver switched off).
class TSAIBehaviour : public Component {
public:
    static void Describe(Type<TSAIBehaviour>&) {}

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<TSSimpleCar> car;
};

}  // namespace kerbside
