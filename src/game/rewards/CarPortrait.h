#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Camera;
class RawImage;

/// A small lit stage, out of sight below the screens' world, whose camera films the car on its stand into a picture
/// that a panel of the screen shows: the end screen's car offer puts its display car here. The stand turns slowly, so
/// that the car shows its shape. Owned by the scene; the offer reaches the stand through its spawner.
class CarPortrait : public Component {
public:
    static void Describe(Type<CarPortrait>& type);

    Ref<Camera> camera;
    Ref<RawImage> picture;
    Ref<Object> stand;            // turns; the spawner sits on it
    Vec2 pixels{440, 300};        // size of the filmed picture
    float degreesPerSecond = 18;  // turn of the stand

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace kerbside
