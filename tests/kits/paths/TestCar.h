#pragma once

#include <fmt/format.h>

#include <string>

namespace kerbside {

/// A saloon of 1500 kg on four ray-cast wheels with a PathFollower, as a scene object; with `wheels` false the same
/// car is a kinematic body that glides along its lane.
inline std::string TestCarYaml(std::string_view name, float x, float z, float yaw, bool wheels,
                               std::string_view follower = "{}") {
    const std::string wheel =
        "{radius: 0.4, mass: 1000, suspensionDistance: 0.2, "
        "suspensionSpring: {spring: 35000, damper: 3500, targetPosition: 0.5}, "
        "forwardFriction: {extremumSlip: 2, extremumValue: 7500, asymptoteSlip: 20, asymptoteValue: 5000, "
        "stiffness: 1.3333}, "
        "sidewaysFriction: {extremumSlip: 0.2, extremumValue: 8000, asymptoteSlip: 2, asymptoteValue: 7500, "
        "stiffness: 1.3333}}";
    std::string yaml = fmt::format(R"(
- name: {0}
  position: [{1}, 1.25, {2}]
  rotation: [0, {3}, 0]
  Rigidbody: {{mass: 1500, centerOfMass: [0, -0.8, 0], kinematic: {4}}}
  PathFollower: {5}
  children:
    - {{name: Shell, position: [0, -0.3, 0], BoxCollider: {{size: [1.7, 0.6, 4.2]}}}}
)",
                                   name, x, z, yaw, wheels ? "false" : "true", follower);
    if (!wheels) return yaml;
    for (const auto& [side, x, z] : {std::tuple{"FrontRight", 0.75f, 1.35f},
                                     {"FrontLeft", -0.75f, 1.35f},
                                     {"BackRight", 0.75f, -1.35f},
                                     {"BackLeft", -0.75f, -1.35f}})
        yaml += fmt::format("    - {{name: {}, position: [{}, -0.7, {}], WheelCollider: {}}}\n", side, x, z, wheel);
    return yaml;
}

/// Flat ground, 1200 m a side.
inline std::string TestGroundYaml() {
    return R"(
- name: Ground
  MeshCollider:
    vertices: [[-600, 0, -600], [-600, 0, 600], [600, 0, 600], [600, 0, -600]]
    indices: [0, 1, 2, 0, 2, 3]
)";
}

}  // namespace kerbside
