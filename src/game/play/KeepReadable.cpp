/*
 * Scales a marker each late frame by its distance from the camera, starting from the size it had
 * at start so that factors never compound.
 */
#include "game/play/KeepReadable.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace kerbside {

void KeepReadable::Describe(Type<KeepReadable>& type) {
    type.Field("nearDistance", &KeepReadable::nearDistance).Field("largest", &KeepReadable::largest);
}

float KeepReadable::Factor(float distance, float nearDistance, float largest) {
    // Avoids dividing by zero. With 25 and 4, a distance of 50 gives 2 and 200 gives 4.
    if (nearDistance <= 0) return 1;
    return std::clamp(distance / nearDistance, 1.f, std::max(largest, 1.f));
}

void KeepReadable::OnStart() { ownScale = Owner().LocalScale(); }

void KeepReadable::OnLateFrame() {
    const Ref<Object> eye = camera.Get();
    if (!eye) return;
    const float distance = Distance(eye->Position(), Owner().Position());
    Owner().SetLocalScale(ownScale * Factor(distance, nearDistance, largest));
}

}  // namespace kerbside
