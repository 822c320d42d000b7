#include "CarRig.h"

#include <fmt/format.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"

namespace kerbside {

std::vector<std::string> CarRig::Fleet() {
    std::vector<std::string> names;
    for (const std::string& file : Resources::List("CarsPrefab/")) {
        if (file.find('/', 11) != std::string::npos || !file.ends_with(".json")) continue;
        names.push_back(file.substr(11, file.size() - 11 - 5));
    }
    return names;
}

void CarRig::BuildStreet(const std::string& car, float wallAhead, float grade) {
    std::string yaml = fmt::format(R"(
- name: Street
  tag: Street
  MeshCollider:
    vertices: [[-2000, {1}, -2000], [-2000, {2}, 2000], [2000, {2}, 2000], [2000, {1}, -2000]]
    indices: [0, 1, 2, 0, 2, 3]
- {{name: Car, from: CarsPrefab/{0}, rotation: [{3}, 0, 0]}}
)",
                                   car, -2000 * grade, 2000 * grade, -std::atan(grade) * RadToDeg);
    if (wallAhead > 0)
        yaml += fmt::format("- {{name: Wall, position: [0, 2, {}], BoxCollider: {{size: [40, 4, 1]}}}}\n",
                            wallAhead + 0.5f);
    Build(yaml);
    StepSeconds(1.5f);
}

float CarRig::ForwardSpeed() { return Dot(Car().MyRigidbody().Velocity(), Named("Car").Forward()); }

}  // namespace kerbside
