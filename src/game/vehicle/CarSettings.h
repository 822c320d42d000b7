#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {

class AudioSource;
class ParticleSystem;
class WheelCollider;

/// Where a car's input comes from: the engine's axes and keys (`simple`), or the HUD's pedals and steering wheel
/// pushed through the car's setters (`touch`).
enum class ControlMode { simple = 1, touch = 2 };

/// The four visible wheels and which axles the engine drives.
struct ConnectWheel {
    static void Describe(Type<ConnectWheel>& type);

    bool frontWheelDrive = true;
    Ref<Object> frontRight;
    Ref<Object> frontLeft;
    bool backWheelDrive = true;
    Ref<Object> backRight;
    Ref<Object> backLeft;
};

/// What every wheel collider of the car is built with.
struct WheelSetting {
    static void Describe(Type<WheelSetting>& type);

    float Radius = 0.4f;    ///< metres
    float Weight = 1000;    ///< kilograms, for the wheel's spin
    float Distance = 0.2f;  ///< metres of suspension travel
    /// Peak grip of the tyres' curves, which the controller keeps while it reshapes the rest of them.
    float ForwardGrip = 7500;
    float SidewaysGrip = 8000;
};

struct CarWheels {
    static void Describe(Type<CarWheels>& type);

    ConnectWheel wheels;
    WheelSetting setting;
};

/// Rolling and braking effects on one kind of ground, chosen by the ground collider's tag.
struct HitGround {
    static void Describe(Type<HitGround>& type);

    std::string tag = "street";
    bool grounded = false;  ///< rolling on this ground shows the effect (dust, spray)
    Asset<AudioClip> brakeSound;
    Asset<AudioClip> groundSound;
    Color brakeColor{0, 0, 0, 0};
};

/// The car's tuning.
struct CarSetting {
    static void Describe(Type<CarSetting>& type);

    bool showNormalGizmos = false;
    Ref<Object> carSteer;  ///< the steering wheel inside the car
    std::vector<HitGround> hitGround;
    float springs = 25000;          ///< newtons a metre
    float dampers = 1500;           ///< newton seconds a metre
    float carPower = 120;           ///< engine torque factor
    float shiftPower = 150;         ///< engine torque factor while boosting
    float brakePower = 8000;        ///< newton metres on a braking wheel
    Vec3 shiftCentre{0, -0.8f, 0};  ///< metres, the centre of mass in the car's axes
    float maxSteerAngle = 25;       ///< degrees of the front wheels at full lock
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    float stiffness = 2;  ///< tyre grip before the slip state divides it
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< ratios; 0 is reverse
    float LimitBackwardSpeed = 60;                       ///< speed units, no reverse torque from here on
    float LimitForwardSpeed = 220;                       ///< speed units, no forward torque from here on
};

struct CarSounds {
    static void Describe(Type<CarSounds>& type);

    Ref<AudioSource> IdleEngine;
    Ref<AudioSource> LowEngine;
    Ref<AudioSource> HighEngine;
    Ref<AudioSource> switchGear;
    Ref<AudioSource> CrashSound;
    Ref<AudioSource> nitro;
};

/// Light components a template may list; the car switches its light objects instead.
struct CarLights {
    static void Describe(Type<CarLights>& type);

    std::vector<Ref<Object>> brakeLights;
    std::vector<Ref<Object>> reverseLights;
};

struct CarParticles {
    static void Describe(Type<CarParticles>& type);

    Ref<Object> brakeParticlePerfab;  ///< per-wheel effect template; none shows no wheel effects
    Ref<ParticleSystem> shiftParticle1;
    Ref<ParticleSystem> shiftParticle2;
};

/// One wheel as the car drives it: its visible model and the collider built for it.
struct WheelComponent {
    Ref<Object> wheel;
    Ref<WheelCollider> collider;
    Vec3 startPos{0};     ///< the collider object's local position when built
    float rotation = 0;   ///< degrees the visible wheel has rolled
    float rotation2 = 0;  ///< degrees of steering shown
    float maxSteer = 0;   ///< degrees at full lock
    bool drive = false;
    float pos_y = 0;  ///< highest local height the visible wheel is drawn at
};

}  // namespace kerbside
