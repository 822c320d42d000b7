#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/vehicle/CarSettings.h"

namespace kerbside {

class MeshRenderer;
struct Material;
class Rigidbody;

/// The player's car: on the root of every drivable car template, beside `Cars`. It builds a wheel collider for each
/// visible wheel when created, and in every physics step reads the driver's input, picks the gear, and sets motor,
/// brake, steering and grip on the four wheels. The HUD and the level's hub only store pedal and steering values
/// through the setters; the next step reads them.
///
///     car.CarAccelForward(1);          // accelerator pedal held
///     car.CarSteer(wheel.GetAngle());  // every frame
///     if (car.speed > 40) ...          // speed units: metres a second times 2.7
class VehicleControl : public Component {
public:
    static void Describe(Type<VehicleControl>& type);

    /// The car speed unit: metres a second times this.
    static constexpr float SpeedUnit = 2.7f;

    // Pedals, steering and gears, as the HUD and the hub call them.
    /// 0, 0.5 or 1 from the HUD.
    void CarAccelForward(float amount);
    /// 0, -0.5 or -1 from the HUD; with manual transmission in reverse it sets the hand brake instead.
    void CarAccelBack(float amount);
    /// -1 (left) .. 1 (right).
    void CarSteer(float amount);
    void CarHandBrake(bool held);
    void CarShift(bool boost);
    void ReverGearOn(bool reverse);
    void SetAccPressed(bool held) { accPressed = held; }
    void UpdateManualDrive();
    void ShiftUp();
    void ShiftDown();
    Task ChangingGear();
    /// Holds the car where it is, and gives the driver no control, until StartVehicle.
    void StopVehicle();
    void StartVehicle();
    void MoveVehicleToPosition(Vec3 position);

    // Lights and blinkers.
    void SetTailLights(bool on);
    void SetReverseLights(bool on);
    void HeadlightsOn(bool on);
    /// Off, dipped, high beam, off.
    void ToggleUpperDipper();
    void StartRightBlinker(bool start);
    void StartLeftBlinker(bool start);
    void UpdateLights();
    void UpdateNightBrakeLights();
    void CarCrashed();

    Rigidbody& MyRigidbody() const { return *myRigidbody; }
    float acc() const { return accel; }
    const std::array<WheelComponent, 4>& Wheels() const { return wheels; }

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false;
    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    int health = 3;
    int maxSpeed = 100;  ///< the catalogue's top speed; the step does not read it

    // Readable state.
    float steer = 0;     ///< -1..1
    float accel = 0;     ///< -1..1, negative brakes or reverses
    bool brake = false;  ///< hand brake
    bool shifmotor = false;
    float curTorque = 100;
    float powerShift = 100;  ///< boost reserve, 0..100
    bool shift = false;
    float speed = 0;         ///< speed units
    float lastSpeed = -10;   ///< speed units, of the previous step
    float acceleration = 0;  ///< speed units a second
    std::vector<float> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,    1,    0.95f, 0.8f,
                                       0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250;  ///< turns a minute per table entry
    float Pitch = 0;
    float PitchDelay = 0;
    float shiftTime = 0;
    float shiftDelay = 0;  ///< seconds since the scene loaded before which gears do not change
    float initialPitch = 1.2f;
    float ShiftTimeValue = 2;
    int currentGear = 0;  ///< index into the ratios; 0 is reverse
    bool NeutralGear = true;
    float motorRPM = 0;  ///< turns a minute
    bool Backward = false;
    float wantedRPM = 0;
    float w_rotate = 0;
    float slip = 0;   ///< tyre-slip state; divides the grip
    float slip2 = 0;  ///< collision-slip state; divides the grip, fades by 0.1 a step
    std::array<Ref<Object>, 4> Particle;
    Vec3 steerCurAngle{0};
    bool manualGearDrive = false;
    bool reverseGearActive = false;
    std::vector<Ref<Object>> secondaryWheels;
    bool secondarywheelFollowFront = false;
    bool isShifting = false;
    float accelFwd = 0;
    float accelBack = 0;
    float steerAmount = 0;
    bool isGasOn = false;
    bool accPressed = false;

    // Light objects.
    std::vector<Ref<Object>> headLights;
    Ref<Object> dipperLights;
    std::vector<Ref<Object>> reverseLights;
    std::vector<Ref<Object>> brakeLightsObj;
    std::vector<Ref<MeshRenderer>> brakeLightRenderers;
    Ref<MeshRenderer> brakeLightMat;
    Asset<Material> brakeLightMaterial;
    std::vector<Ref<Object>> rightBlinker;
    std::vector<Ref<Object>> leftBlinker;
    bool isLeftBlinkerOn = false;
    bool isRightBlinkerOn = false;
    int isUpperHeadlight = 0;  ///< 0 off, 1 dipped, 2 high beam

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    WheelComponent SetWheelComponent(Ref<Object> wheel, float maxSteer, bool drive);
    void SetUpWheelColliders();
    void FollowSecondaryWheels();
    void MeasureSpeed();
    void ReadInput();
    void ReadKeys(bool abs);
    void EasePedals(bool abs);
    void SelectGear();
    void AutomaticGearRules();
    void UpdateReverseFlag();
    void StepLights();
    void FirstWheelPass();
    void BrakeAndSlip(WheelComponent& wheel, bool rear);
    void SetGrip(WheelCollider& collider) const;
    void PowerShift();
    void ShowWheel(WheelComponent& wheel, int index);
    void WheelEffects(WheelComponent& wheel, int index, bool rear);
    void EngineAndTorque();
    void EngineSound();
    void SetBlinkerObjects(std::vector<Ref<Object>>& lamps, size_t count, bool on);

    Ref<Rigidbody> myRigidbody;
    std::array<WheelComponent, 4> wheels;
    float rpmSum = 0;
    int rpmCount = 0;
};

}  // namespace kerbside
