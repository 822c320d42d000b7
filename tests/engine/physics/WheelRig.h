#pragma once

#include <string>
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A car of the game's tuning table, with the figures that the real controller measured on it.
struct CarFigures {
    std::string_view name;
    float mass;                        ///< kilograms
    float radius;                      ///< metres, of the wheels
    float wheelbase;                   ///< metres
    float track;                       ///< metres between left and right wheels
    float centerHeight;                ///< metres of the centre of mass above the ground
    float spring, damper;              ///< newtons a metre, newton seconds a metre
    float carPower, brakePower, lock;  ///< the controller's torque factor, brake torque and full lock in degrees
    Vec3 shell;                        ///< metres, the body's box
    float toForty;                     ///< seconds, measured with the real controller
    float stopFromForty;               ///< metres
    float circle;                      ///< metres
};

extern const CarFigures Saloon;
extern const CarFigures Bus;

/// Drives a test car as the game's controller would in first gear: torque from the engine's efficiency at its speed,
/// building up by the controller's own rule; brakes on all four wheels; front wheels steered to full lock.
class RigDriver : public Component {
public:
    static void Describe(Type<RigDriver>& type);

    enum class Mode {
        Coast,
        Throttle,
        /// The brake pedal as the game's controller works it in first gear: all four wheels brake while the engine's
        /// torque, which does not read the pedal, keeps pulling.
        Pedal,
        /// Brakes alone, as when parked.
        Brake,
        Cruise,
    };

    Mode mode = Mode::Coast;
    float steer = 0;        ///< -1..1
    float cruiseSpeed = 3;  ///< metres a second, for Mode::Cruise
    float carPower = 25;
    float brakePower = 5000;          ///< newton metres
    float lock = 25;                  ///< degrees
    std::vector<Vec3> path;           ///< the car's position before each step
    std::vector<Vec3> frontLeftPath;  ///< the front left wheel's, likewise
    bool finite = true;               ///< no pose or velocity was ever NaN or endless

    float ForwardSpeed() const;
    const std::vector<Ref<WheelCollider>>& Wheels() const { return wheels; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    float EngineTorque();

    std::vector<Ref<WheelCollider>> wheels;
    float engineRpm = 0;
};

/// The car as a scene: a body on four ray-cast wheels, its origin 0.8 m above its centre of mass, with a RigDriver
/// set up for it. `position` and `rotation` (Euler degrees) go into the scene as they are.
std::string CarYaml(const CarFigures& car, std::string position, std::string rotation = "[0, 0, 0]");

/// A flat square of ground mesh, 600 m a side, tilted about X by `degrees`.
std::string GroundYaml(float degrees = 0);

}  // namespace kerbside
