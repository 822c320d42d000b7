/*
 * Turns a finished request's body into a texture, or passes on why there is none.
 */
#include "engine/platform/WebTexture.h"

namespace kerbside {

Result<Asset<Texture>> TextureFrom(const WebRequest& request) {
    if (!request.IsDone()) return Failure{"the picture has not arrived yet"};
    if (!request.Succeeded()) return Failure{request.Error()};
    return Texture::Decode(request.Text());
}

}  // namespace kerbside
