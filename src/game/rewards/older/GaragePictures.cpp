/*
 * Picks a random numbered picture from a folder and wraps it in a new sprite. A picture that
 * cannot be loaded is logged and gives an empty asset, which callers have to expect.
 */
#include "game/rewards/older/GaragePictures.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace kerbside::GaragePictures {
namespace {

constexpr float PixelsPerUnit = 100;

}  // namespace

Asset<Sprite> AnyCar(const std::string& folder) {
    const std::string picture = folder + std::to_string(Random::Range(1, Count + 1));
    const Asset<Texture> texture = Resources::Load<Texture>(picture);
    if (!texture) {
        Log::Info("The garage button has no picture {}", picture);
        return nullptr;
    }
    return Asset<Sprite>::Make(Sprite{.texture = texture, .pixelsPerUnit = PixelsPerUnit});
}

}  // namespace kerbside::GaragePictures
