#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kerbside {

class Bakery;

/// Plans a job for each sound description, "sounds/NAME.sound.yaml", which makes "sounds/NAME.wav".
void PlanSounds(Bakery& bakery);

/// Mono samples at `rate`, peaking at the description's level. Throws ContentError for a faulty description.
std::vector<float> RenderSound(const Node& description, int rate);

}  // namespace kerbside
