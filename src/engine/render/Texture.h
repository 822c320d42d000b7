#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Asset.h"

namespace kerbside {

/// A picture to draw with, shared as an Asset. It reaches GL only when first drawn. Coordinate (0, 0) is its top left.
/// One read from a file keeps only the file in memory, beside what GL holds: its pixels are decoded for each upload
/// and for whoever reads them, so that a town's signs and a screen's art are not held twice, or in full while unseen.
class Texture {
public:
    enum class Edges { Clamp, Repeat };

    static constexpr std::string_view Extension = ".png";
    /// Checks the whole file, so that a damaged one fails here and not when first drawn.
    static Result<Asset<Texture>> Decode(std::string_view bytes);

    explicit Texture(Picture picture);
    /// A file that Picture::Decode reads.
    Texture(std::string encoded, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {Width(), Height()}; }
    /// Decoded again, and then kept, if it was let go.
    const Picture& Pixels() const;
    void Update(Picture replacement);
    /// Whether the pixels are in memory, outside GL.
    bool HoldsPixels() const { return !picture.pixels.empty(); }

    /// For the engine's drawing code, while the context is open.
    void Bind(int unit = 0, Edges edges = Edges::Clamp) const;
    /// The GL texture, uploaded on first need; for drawing into it.
    unsigned GlName() const;
    /// Far views sample small copies of the picture; after drawing into the texture, they must be made again.
    void RefreshSmallerCopies() const;

private:
    void Upload() const;

    mutable Picture picture;
    std::string encoded;  ///< the file, when it was read from one
    int width = 0;
    int height = 0;
    mutable GlObject uploaded;
};

}  // namespace kerbside
