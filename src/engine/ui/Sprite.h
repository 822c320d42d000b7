#pragma once

#include "engine/core/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace kerbside {

template <class T>
class Type;

/// A part of a texture to draw in the UI, with the borders that stay unstretched when it is drawn sliced.
/// In a scene file a sprite is the path of its data file, or the fields themselves: {texture: ui/Coin, border: ...}.
struct Sprite {
    static void Describe(Type<Sprite>& type);

    Asset<Texture> texture;
    Vec4 area{0};             ///< x, y, width, height in texture pixels from the bottom left; no size means all
    Vec4 border{0};           ///< left, bottom, right, top, in texture pixels
    float pixelsPerUnit = 1;  ///< texture pixels per canvas unit at the native size

    /// The area, filled in when empty.
    Rect PixelArea() const;
    /// In canvas units.
    Vec2 NativeSize() const { return PixelArea().Size() / pixelsPerUnit; }
    /// The area as texture coordinates, (0, 0) top left: min is the area's top left.
    Rect UvArea() const;
};

}  // namespace kerbside
