#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Asset.h"

namespace kerbside {

/// A picture to draw with, shared as an Asset. It reaches GL only when first drawn. Coordinate (0, 0) is its top left.
class Texture {
public:
    enum class Edges { Clamp, Repeat };

    static constexpr std::string_view Extension = ".png";
    static Result<Asset<Texture>> Decode(std::string_view bytes);

    explicit Texture(Picture picture) : picture(std::move(picture)) {}

    int Width() const { return picture.width; }
    int Height() const { return picture.height; }
    Vec2 Size() const { return {Width(), Height()}; }
    const Picture& Pixels() const { return picture; }
    void Update(Picture replacement);

    /// For the engine's drawing code, while the context is open.
    void Bind(int unit = 0, Edges edges = Edges::Clamp) const;
    /// The GL texture, uploaded on first need; for drawing into it.
    unsigned GlName() const;
    /// Far views sample small copies of the picture; after drawing into the texture, they must be made again.
    void RefreshSmallerCopies() const;

private:
    void Upload() const;

    Picture picture;
    mutable GlObject uploaded;
};

}  // namespace kerbside
