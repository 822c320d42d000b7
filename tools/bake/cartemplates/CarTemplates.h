#pragma once

#include <filesystem>

#include "bake/Bakery.h"

namespace kerbside {

/// Each car of cars/<name>.yaml also becomes a drivable template, CarsPrefab/<name>: its lofted parts as meshes of
/// their own (body, doors, wheels), their materials, and the controller, root, lamps, sounds and collider tuned by
/// vehicle/CarTuning.yaml for the car's body profile.
void PlanCarTemplates(Bakery& bakery, const std::filesystem::path& content);

}  // namespace kerbside
