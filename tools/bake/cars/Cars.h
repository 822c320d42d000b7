#pragma once

#include "bake/Bakery.h"

namespace kerbside {

/// cars/<name>.yaml, a short description naming a profile in cars/bodies/, becomes cars/<name>_far.glb (the far
/// model) and cars/<name>.json (sizes, wheels and collider, for the car's template). The near model ships only taken
/// apart, in the car's template (CarsPrefab/parts/<name>/).
void PlanCars(Bakery& bakery);

}  // namespace kerbside
