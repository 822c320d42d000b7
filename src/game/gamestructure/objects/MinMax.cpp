/*
 * Registers the bounds of the two range types and draws random values from them.
 */
#include "game/gamestructure/MinMax.h"

#include "engine/core/Random.h"
#include "engine/scene/Type.h"

namespace kerbside {

void MinMax::Describe(Type<MinMax>& type) { type.Field("Min", &MinMax::Min).Field("Max", &MinMax::Max); }
void MinMaxf::Describe(Type<MinMaxf>& type) { type.Field("Min", &MinMaxf::Min).Field("Max", &MinMaxf::Max); }

// The integer draw excludes its upper bound, hence the + 1: 1 to 3 calls Range(1, 4) and can give
// 3.
float MinMax::RandomValue() const { return static_cast<float>(Random::Range(Min, Max + 1)); }
float MinMaxf::RandomValue() const { return Random::Range(Min, Max); }

}  // namespace kerbside
