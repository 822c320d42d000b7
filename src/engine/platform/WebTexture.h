#pragma once

#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"

namespace kerbside {

/// The picture that a finished request brought, as a texture of its own size. A failed request, or an answer that is
/// not a whole PNG or JPEG of bounded size, is a failure.
Result<Asset<Texture>> TextureFrom(const WebRequest& request);

}  // namespace kerbside
