#pragma once

#include "engine/render/Texture.h"

namespace kerbside {

/// How a surface takes light.
struct Material {
    Color color;  ///< an alpha below 1 makes the surface see-through
    Asset<Texture> texture;
    Color emission = Colors::Black;
    float gloss = 0;  ///< 0 is matt; 1 mirrors the sky and the sun as car paint does
};

}  // namespace kerbside
