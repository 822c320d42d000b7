#pragma once

#include <string>
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Drives the test saloon as the game's controller would in first gear: torque from the engine's efficiency at its
/// speed, building up by the controller's own rule; brakes on all four wheels; full lock of 25 degrees.
class RigDriver : public Component {
public:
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
    float steer = 0;                  ///< -1..1
    float cruiseSpeed = 3;            ///< metres a second, for Mode::Cruise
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

/// The saloon: a 1500 kg body on four ray-cast wheels with 2.7 m between the axles, its centre of mass 0.4 m up and
/// its origin 0.8 m above that. `position` and `rotation` (Euler degrees) go into the scene as they are.
std::string SaloonYaml(std::string position, std::string rotation = "[0, 0, 0]");

/// A flat square of ground mesh, 600 m a side, tilted about X by `degrees`.
std::string GroundYaml(float degrees = 0);

}  // namespace kerbside
