/*
 * Registers the fields of the weight list and its entries, so a scene object can carry its own
 * distance weights.
 */
#include "engine/scene/Type.h"
#include "game/gamestructure/weighting/DistanceWeightedItems.h"

namespace kerbside {

void DistanceWeightValue::Describe(Type<DistanceWeightValue>& type) {
    type.Field("Distance", &DistanceWeightValue::Distance).Field("Weight", &DistanceWeightValue::Weight);
}

void DistanceWeight::Describe(Type<DistanceWeight>& type) { type.Field("Weights", &DistanceWeight::Weights); }

}  // namespace kerbside
