#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TagLookup.h"

namespace kerbside {

/// Grows a guidance marker (the pin over the spot, a checkpoint's sign) with its distance from the main camera, so
/// that beyond `nearDistance` it keeps the size on screen that it has there, up to `largest` times its own size.
class KeepReadable : public Component {
public:
    static void Describe(Type<KeepReadable>& type);

    /// The scale for a marker `distance` metres from the camera.
    static float Factor(float distance, float nearDistance, float largest);

    float nearDistance = 25;  // m within which the marker keeps its own size
    float largest = 4;        // times its own size, at most

private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 ownScale{1};
    TagLookup camera{"MainCamera"};
};

}  // namespace kerbside
