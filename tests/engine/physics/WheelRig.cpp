/*
 * Supplies a drivable car for wheel tests: YAML text for the car and its ground, and the RigDriver
 * component that works the wheels. OnStart gathers the wheel colliders, and each physics step then
 * records the car's path and sets steering, brake and motor torque according to the mode. The
 * driver goes by wheel index, so it depends on the order of the wheels in CarYaml: front right,
 * front left, back right, back left.
 */
#include "WheelRig.h"

#include <fmt/format.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr float FirstGear = 9;
/// Metres from the centre of mass up to a car's origin.
constexpr float OriginAboveCenter = 0.8f;
constexpr float Travel = 0.2f;         ///< metres
// The 22 entries begin at 0, 250 and so on up to 5250. Faster turning stays on the last one.
constexpr float EfficiencyStep = 250;  ///< engine turns a minute per table entry
constexpr float Efficiency[] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,    1,    0.95f, 0.8f,
                                0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void RigDriver::Describe(Type<RigDriver>& type) {
    // These names are the keys that CarYaml writes, so the two must change together.
    type.Field("carPower", &RigDriver::carPower)
        .Field("brakePower", &RigDriver::brakePower)
        .Field("lock", &RigDriver::lock);
}

void RigDriver::OnStart() { wheels = Owner().GetAllInChildren<WheelCollider>(); }

float RigDriver::ForwardSpeed() const { return Dot(Owner().Get<Rigidbody>()->Velocity(), Owner().Forward()); }

float RigDriver::EngineTorque() {
    float rpm = 0;
    for (const Ref<WheelCollider>& wheel : wheels) rpm += wheel->Rpm() / static_cast<float>(wheels.size());
    // Moves 5% of the way to the new value each step: wheels at 100 rpm ask for 900, and an engine
    // at rest first goes to 45. The absolute value makes reversing count like driving forwards.
    engineRpm = 0.95f * engineRpm + 0.05f * std::abs(rpm * FirstGear);
    // For example, 2000 turns give entry 8, an efficiency of 1.
    const int index =
        Clamp(static_cast<int>(engineRpm / EfficiencyStep), 0, static_cast<int>(std::size(Efficiency)) - 1);
    return carPower * FirstGear * Efficiency[index];
}

void RigDriver::OnPhysicsStep() {
    const Rigidbody& body = *Owner().Get<Rigidbody>();
    path.push_back(body.Position());
    Vec3 wheelPlace;
    Quat wheelTurn;
    // Index 1 is the front left wheel, so the rig needs at least two wheels.
    wheels[1]->GetWorldPose(wheelPlace, wheelTurn);
    frontLeftPath.push_back(wheelPlace);
    // Once false it stays false, so a test can check it at the end and still catch a passing NaN
    // or infinity.
    finite = finite && Finite(body.Position()) && Finite(body.Velocity()) && Finite(body.AngularVelocity());
    // Called once a step whatever the mode, because it also moves engineRpm along, which thus
    // follows the wheels while braking or cruising too.
    const float torque = EngineTorque();
    // Proportional to the missing speed: 1 m/s short gives 800, and from 2.5 m/s short the limit
    // of 2000 holds. Above the wanted speed it is 0, so the car coasts and is not braked.
    const float cruise = Clamp(800 * (cruiseSpeed - ForwardSpeed()), 0, 2000);
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        wheel.steerAngle = i < 2 ? steer * lock : 0;
        wheel.brakeTorque = mode == Mode::Brake || mode == Mode::Pedal ? brakePower : 0;
        switch (mode) {
            case Mode::Throttle:
            // Builds on the wheel's torque from the step before, so under a steady torque it
            // climbs towards torque / (1 - 0.9), ten times the value.
            case Mode::Pedal: wheel.motorTorque = torque + 0.9f * wheel.motorTorque; break;
            case Mode::Cruise: wheel.motorTorque = cruise; break;
            default: wheel.motorTorque = 0;
        }
    }
}

const CarFigures Saloon{"saloon",           1500, 0.4f,  2.7f, 1.5f, 0.4f, 35000, 3500, 25, 5000, 25,
                        {1.7f, 0.6f, 4.2f}, 3.4f, 13.5f, 14.8f};
const CarFigures Bus{"bus", 5000, 0.5f, 6, 2, 0.6f, 150000, 14000, 45, 10000, 35, {2.4f, 2.4f, 10}, 4.4f, 17, 23.2f};

std::string CarYaml(const CarFigures& car, std::string position, std::string rotation) {
    // The game's friction stiffness of 2 over its slip state, which settles at 1.5 while driving.
    const std::string wheel = fmt::format(
        "{{radius: {}, mass: 1000, suspensionDistance: {}, "
        "suspensionSpring: {{spring: {}, damper: {}, targetPosition: 0.5}}, "
        "forwardFriction: {{extremumSlip: 2, extremumValue: 7500, asymptoteSlip: 20, asymptoteValue: 5000, "
        "stiffness: 1.3333}}, "
        "sidewaysFriction: {{extremumSlip: 0.2, extremumValue: 8000, asymptoteSlip: 2, asymptoteValue: 7500, "
        "stiffness: 1.3333}}}}",
        car.radius, Travel, car.spring, car.damper);
    // With a centerHeight of 0.4 the origin is 1.2 above the ground. The children's heights below
    // are relative to it, hence the subtraction.
    const float origin = car.centerHeight + OriginAboveCenter;         // above the ground
    const float hub = car.radius + Travel / 2 - origin;                // at full compression, resting half way
    const float shell = car.radius + 0.2f + car.shell.y / 2 - origin;  // its floor 0.2 m above the hubs
    const float x = car.track / 2, z = car.wheelbase / 2;
    // The arguments are numbered because several are used more than once. The wheel's text is
    // inserted as it is, not formatted again, so its braces are already single.
    return fmt::format(R"(
- name: Car
  position: {0}
  rotation: {1}
  Rigidbody: {{mass: {2}, centerOfMass: [0, {3}, 0]}}
  RigDriver: {{carPower: {4}, brakePower: {5}, lock: {6}}}
  children:
    - {{name: Shell, position: [0, {7}, 0], BoxCollider: {{size: [{8}, {9}, {10}], material: {{friction: 0.3}}}}}}
    - {{name: FrontRight, position: [{11}, {12}, {13}], WheelCollider: {14}}}
    - {{name: FrontLeft, position: [{15}, {12}, {13}], WheelCollider: {14}}}
    - {{name: BackRight, position: [{11}, {12}, {16}], WheelCollider: {14}}}
    - {{name: BackLeft, position: [{15}, {12}, {16}], WheelCollider: {14}}}
)",
                       position, rotation, car.mass, -OriginAboveCenter, car.carPower, car.brakePower, car.lock, shell,
                       car.shell.x, car.shell.y, car.shell.z, x, hub, z, wheel, -x, -z);
}

// A square 600 m across, turned about its centre, so the ground stays at height 0 under the origin
// for any slope.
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
