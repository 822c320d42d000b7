/*
 * Gathers the fleet's car names and builds the street scene that the tests drive on. Fleet takes
 * names from the built-in templates and from the shipped bundles, mounting the bundles as it goes.
 * BuildStreet loads a template by such a name and steps physics until the car has settled, so a
 * car that comes in a bundle needs Fleet to have run first.
 */
#include "CarRig.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/host/Devices.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Bundle.h"
#include "engine/scene/Resources.h"

namespace kerbside {

std::vector<std::string> CarRig::Fleet() {
    std::vector<std::string> names;
    for (const std::string& file : Resources::List("CarsPrefab/")) {
        // The prefix "CarsPrefab/" is 11 characters and ".json" is 5, so "CarsPrefab/ab.json"
        // gives "ab". A further slash means a file in a subfolder, which is not a car of its own.
        if (file.find('/', 11) != std::string::npos || !file.ends_with(".json")) continue;
        names.push_back(file.substr(11, file.size() - 11 - 5));
    }
    // The cars that come only by download: their bundles, with the parts they share, load as if built in.
    const std::filesystem::path bundles = ShippedAssets() / "bundles";
    for (const auto& entry : std::filesystem::directory_iterator(bundles)) {
        if (!entry.is_regular_file() || entry.path().filename() == "Linux") continue;  // the platform's list
        Result<std::shared_ptr<Bundle>> bundle = Bundle::Open(entry.path());
        if (!bundle) throw std::runtime_error("a shipped bundle does not open: " + bundle.Error());
        Resources::Mount(*bundle);
        const std::string name = entry.path().filename().string();
        if (name != "car_common") names.push_back(name);
    }
    return names;
}

void CarRig::BuildStreet(const std::string& car, float wallAhead, float grade) {
    // With a grade of 0.08 the street runs from y -160 at z -2000 to y 160 at z 2000, passing
    // through the origin, and the car is pitched by about -4.6 degrees to match.
    std::string yaml = fmt::format(R"(
- name: Street
  tag: Street
  MeshCollider:
    vertices: [[-2000, {1}, -2000], [-2000, {2}, 2000], [2000, {2}, 2000], [2000, {1}, -2000]]
    indices: [0, 1, 2, 0, 2, 3]
- {{name: Car, from: CarsPrefab/{0}, rotation: [{3}, 0, 0]}}
)",
                                   car, -2000 * grade, 2000 * grade, -std::atan(grade) * RadToDeg);
    // The box is 1 m deep, so the extra 0.5 puts its near face, not its centre, at `wallAhead`.
    if (wallAhead > 0)
        yaml += fmt::format("- {{name: Wall, position: [0, 2, {}], BoxCollider: {{size: [40, 4, 1]}}}}\n",
                            wallAhead + 0.5f);
    Build(yaml);
    StepSeconds(1.5f);
}

float CarRig::ForwardSpeed() { return Dot(Car().MyRigidbody().Velocity(), Named("Car").Forward()); }

}  // namespace kerbside
