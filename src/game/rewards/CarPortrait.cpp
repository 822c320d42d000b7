#include "game/rewards/CarPortrait.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace kerbside {

void CarPortrait::Describe(Type<CarPortrait>& type) {
    type.Field("camera", &CarPortrait::camera, Required)
        .Field("picture", &CarPortrait::picture, Required)
        .Field("stand", &CarPortrait::stand)
        .Field("pixels", &CarPortrait::pixels)
        .Field("degreesPerSecond", &CarPortrait::degreesPerSecond);
}

void CarPortrait::OnCreate() {
    const auto film = Asset<RenderTexture>::Make(glm::ivec2(pixels));
    camera->SetTarget(film);
    picture->SetTexture(film->Color());
    // A drawn frame reads from the bottom up, a picture from the top down.
    picture->SetUvArea(Rect{{0, 1}, {1, 0}});
}

void CarPortrait::OnFrame() {
    // Real time: the end screen may stand at time scale 0 after a paused level.
    if (stand) stand->Rotate({0, degreesPerSecond * Time::RealDelta(), 0});
}

}  // namespace kerbside
