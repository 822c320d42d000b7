#pragma once

#include <map>

#include "bake/Bakery.h"

namespace kerbside {

/// Plans the town below content/city: each "X.network.yaml" becomes the template "city/X" (the district's streets,
/// paint, buildings, land, props and colliders) with its meshes in "city/X/", and the data that traffic, pedestrians
/// and the autopilot read: "city/X/Lanes", "city/X/Footpaths" and "city/X/Routes". Drawings and solids below
/// content/city bake as the art does.
void PlanCity(Bakery& bakery);

/// For the recipe's tests: every file that one district bakes into, by name.
std::map<std::string, std::string> BakeDistrict(const Node& description);
/// The land under and round all the districts at once, so that none rises in hills over another: "city/Land".
std::map<std::string, std::string> BakeLand(const std::vector<Node>& descriptions);

}  // namespace kerbside
