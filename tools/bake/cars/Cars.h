#pragma once

#include "bake/Bakery.h"

namespace kerbside {

/// cars/<name>.yaml, a short description naming a profile in cars/bodies/, becomes cars/<name>.glb (the near model),
/// cars/<name>_far.glb (the far one) and cars/<name>.json (sizes, wheels and collider, for the car's template).
void PlanCars(Bakery& bakery);

}  // namespace kerbside
