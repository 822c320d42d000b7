#include "WheelRig.h"

#include <fmt/format.h>

#include "engine/physics/Rigidbody.h"

namespace kerbside {
namespace {

constexpr float FirstGear = 9;
constexpr float CarPower = 25;
constexpr float BrakePower = 5000;
constexpr float FullLock = 25;         ///< degrees
constexpr float EfficiencyStep = 250;  ///< engine turns a minute per table entry
constexpr float Efficiency[] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,    1,    0.95f, 0.8f,
                                0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RigDriver::OnStart() { wheels = Owner().GetAllInChildren<WheelCollider>(); }

float RigDriver::ForwardSpeed() const { return Dot(Owner().Get<Rigidbody>()->Velocity(), Owner().Forward()); }

float RigDriver::EngineTorque() {
    float rpm = 0;
    for (const Ref<WheelCollider>& wheel : wheels) rpm += wheel->Rpm() / static_cast<float>(wheels.size());
    engineRpm = 0.95f * engineRpm + 0.05f * std::abs(rpm * FirstGear);
    const int index =
        Clamp(static_cast<int>(engineRpm / EfficiencyStep), 0, static_cast<int>(std::size(Efficiency)) - 1);
    return CarPower * FirstGear * Efficiency[index];
}

void RigDriver::OnPhysicsStep() {
    const Rigidbody& body = *Owner().Get<Rigidbody>();
    path.push_back(body.Position());
    Vec3 wheelPlace;
    Quat wheelTurn;
    wheels[1]->GetWorldPose(wheelPlace, wheelTurn);
    frontLeftPath.push_back(wheelPlace);
    finite = finite && Finite(body.Position()) && Finite(body.Velocity()) && Finite(body.AngularVelocity());
    const float torque = EngineTorque();
    const float cruise = Clamp(800 * (cruiseSpeed - ForwardSpeed()), 0, 2000);
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        wheel.steerAngle = i < 2 ? steer * FullLock : 0;
        wheel.brakeTorque = mode == Mode::Brake || mode == Mode::Pedal ? BrakePower : 0;
        switch (mode) {
            case Mode::Throttle:
            case Mode::Pedal: wheel.motorTorque = torque + 0.9f * wheel.motorTorque; break;
            case Mode::Cruise: wheel.motorTorque = cruise; break;
            default: wheel.motorTorque = 0;
        }
    }
}

std::string SaloonYaml(std::string position, std::string rotation) {
    // The game's friction stiffness of 2 over its slip state, which settles at 1.5 while driving.
    const std::string wheel =
        "{radius: 0.4, mass: 1000, suspensionDistance: 0.2, "
        "suspensionSpring: {spring: 35000, damper: 3500, targetPosition: 0.5}, "
        "forwardFriction: {extremumSlip: 2, extremumValue: 7500, asymptoteSlip: 20, asymptoteValue: 5000, "
        "stiffness: 1.3333}, "
        "sidewaysFriction: {extremumSlip: 0.2, extremumValue: 8000, asymptoteSlip: 2, asymptoteValue: 7500, "
        "stiffness: 1.3333}}";
    return fmt::format(R"(
- name: Car
  position: {}
  rotation: {}
  Rigidbody: {{mass: 1500, centerOfMass: [0, -0.8, 0]}}
  RigDriver: {{}}
  children:
    - {{name: Shell, position: [0, -0.3, 0], BoxCollider: {{size: [1.7, 0.6, 4.2], material: {{friction: 0.3}}}}}}
    - {{name: FrontRight, position: [0.75, -0.7, 1.35], WheelCollider: {}}}
    - {{name: FrontLeft, position: [-0.75, -0.7, 1.35], WheelCollider: {}}}
    - {{name: BackRight, position: [0.75, -0.7, -1.35], WheelCollider: {}}}
    - {{name: BackLeft, position: [-0.75, -0.7, -1.35], WheelCollider: {}}}
)",
                       position, rotation, wheel, wheel, wheel, wheel);
}

std::string GroundYaml(float degrees) {
    return fmt::format(R"(
- name: Ground
  rotation: [{}, 0, 0]
  MeshCollider:
    vertices: [[-300, 0, -300], [-300, 0, 300], [300, 0, 300], [300, 0, -300]]
    indices: [0, 1, 2, 0, 2, 3]
)",
                       degrees);
}

}  // namespace kerbside
