#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/Bakery.h"

namespace kerbside {

/// Each car of cars/<name>.yaml also becomes a drivable template, CarsPrefab/<name>: its lofted parts as meshes of
/// their own (body, doors, wheels), their materials, and the controller, root, lamps, sounds and collider tuned by
/// vehicle/CarTuning.yaml for the car's body profile.
/// The people who ride in the cars: people/**/X.mesh.yaml become meshes, and people/**/X.svg (the instructors'
/// portraits) pictures, as the art's do. Planned with the car templates.
void PlanPeople(Bakery& bakery);

void PlanCarTemplates(Bakery& bakery, const std::filesystem::path& content);

/// The content files (relative to content/) that the car's template is made from.
std::vector<std::string> CarTemplateInputs(const Bakery& bakery, const std::string& name);
/// Every file of the car's template by asset file name: "CarsPrefab/<name>.json", its parts' meshes and their
/// materials. A downloadable car's template takes its lamps from CommonCarFiles, so that its bundle and the shared
/// one are the whole car.
std::map<std::string, std::string> CarTemplateFiles(const Bakery& bakery, const std::string& name, bool downloadable);
/// What every downloadable car shares, in "CarsPrefab/Common/": the lamp glow and the lamps' materials.
std::map<std::string, std::string> CommonCarFiles(const Bakery& bakery);

}  // namespace kerbside
