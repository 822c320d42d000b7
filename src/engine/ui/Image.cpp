/*
 * Turns images into triangles for a UiMesh. Image::Build sets the texture, then hands the local
 * box of its UiRect to one of three builders; RawImage::Build adds a single box. Sprite converts
 * its pixel area to the texture coordinates that Image uses. Filled images are cut out of a Quad,
 * whose blended corners give each cut the values it would have in the whole box.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

// Only position, uv and fromCentre are blended; the rest comes from a, so the vertices must agree
// on it.
UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex mixed = a;
    mixed.position = glm::mix(a.position, b.position, t);
    mixed.uv = glm::mix(a.uv, b.uv, t);
    mixed.fromCentre = glm::mix(a.fromCentre, b.fromCentre, t);
    return mixed;
}

/// Corners of a box, bottom left first and anticlockwise, with everything a vertex needs.
struct Quad {
    std::array<UiVertex, 4> corners;

    /// The vertex at (u, v) across the box, (0, 0) bottom left.
    UiVertex At(Vec2 uv) const {
        return Mix(Mix(corners[0], corners[1], uv.x), Mix(corners[3], corners[2], uv.x), uv.y);
    }
};

// Lets AddBox fill a scratch mesh and picks the four corners from its vertices. It relies on 0, 1,
// 2 and 5 being bottom left, bottom right, top right and top left, so it must follow any change to
// AddBox's order.
Quad MakeQuad(const Rect& box, Color color, const Rect& uv, float radius) {
    UiMesh mesh;
    mesh.AddBox(box, color, uv, radius);
    const auto& v = mesh.Vertices();
    return {{v[0], v[1], v[2], v[5]}};
}

// The ends are fractions of the box: (0, 0) to (0.25, 1) is its left quarter, with the matching
// texture coordinates.
void AddPart(UiMesh& mesh, const Quad& quad, Vec2 from, Vec2 to) {
    mesh.AddQuad(quad.At(from), quad.At({to.x, from.y}), quad.At(to), quad.At({from.x, to.y}));
}

/// Where a ray from the centre of the unit box at that angle leaves it.
Vec2 EdgePoint(float radians) {
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // The larger component meets the edge first: at 45 degrees both are about 0.707, so reach is
    // about 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2(0.5f) + direction * reach;
}

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture, Required)
        .Field("area", &Sprite::area)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

Rect Sprite::PixelArea() const {
    if (area.z <= 0 || area.w <= 0) return {{0, 0}, texture ? texture->Size() : Vec2(0)};
    return {{area.x, area.y}, {area.x + area.z, area.y + area.w}};
}

Rect Sprite::UvArea() const {
    const Vec2 size = texture ? texture->Size() : Vec2(1);
    const Rect pixels = PixelArea();
    // Pixel rows count from the bottom but v from the top, so y is flipped: rows 0 to 64 of a
    // texture 256 high become v 0.75 to 1.
    return {{pixels.min.x / size.x, 1 - pixels.max.y / size.y}, {pixels.max.x / size.x, 1 - pixels.min.y / size.y}};
}

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::kind)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("cornerRadius", &Image::CornerRadius, &Image::SetCornerRadius)
        .Property("sliceScale", &Image::SliceScale, &Image::SetSliceScale)
        .Property("softness", &Image::Softness, &Image::SetSoftness)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    const Vec2 size = sprite->NativeSize();
    Box().SetSize(0, size.x);
    Box().SetSize(1, size.y);
}

Vec2 Image::PreferredSize() const { return sprite ? sprite->NativeSize() : Vec2(-1); }

void Image::Build(UiMesh& mesh, float /*pixelsPerUnit*/) const {
    mesh.UseTexture(sprite ? sprite->texture.Get() : nullptr);
    const Rect box = Box().LocalRect();
    if (box.IsEmpty()) return;
    // Slicing needs a sprite's border, so a sliced image without a sprite is drawn by BuildSimple.
    if (kind == Kind::sliced && sprite) {
        BuildSliced(mesh, box);
    } else if (kind == Kind::filled) {
        BuildFilled(mesh, box);
    } else {
        BuildSimple(mesh, box);
    }
}

void Image::BuildSimple(UiMesh& mesh, const Rect& box) const {
    Rect drawn = box;
    if (preserveAspect && sprite) {
        const Vec2 native = sprite->NativeSize();
        // The smaller ratio keeps the whole sprite inside: 200 by 100 in a box of 100 by 100 gives
        // 0.5, drawn 100 by 50 in the middle.
        const float scale = std::min(box.Size().x / native.x, box.Size().y / native.y);
        const Vec2 size = native * scale;
        drawn = {box.Center() - size * 0.5f, box.Center() + size * 0.5f};
    }
    if (sprite) return mesh.AddBox(drawn, GetColor(), sprite->UvArea());
    mesh.AddBox(drawn, GetColor(), {{0, 0}, {1, 1}}, cornerRadius, softness);
}

void Image::BuildSliced(UiMesh& mesh, const Rect& box) const {
    const Vec2 textureSize = sprite->texture->Size();
    const Rect uv = sprite->UvArea();
    const Vec4 border = sprite->border;  // left, bottom, right, top in texture pixels
    // Border pixels become canvas units: 20 pixels at 2 per unit and a sliceScale of 1.5 are 15
    // units. The texture coordinates below use the unscaled border, so scaling changes the drawn
    // size, not the part of the texture shown.
    Vec2 low = Vec2(border.x, border.y) / sprite->pixelsPerUnit * sliceScale;
    Vec2 high = Vec2(border.z, border.w) / sprite->pixelsPerUnit * sliceScale;
    // Corners that would overlap shrink together.
    for (int axis = 0; axis < 2; ++axis) {
        const float room = box.Size()[axis], wanted = low[axis] + high[axis];
        // Two corners of 40 in a room of 60 are scaled by 0.75 to 30 each, which leaves nothing
        // for the middle.
        if (wanted > room && wanted > 0) {
            low[axis] *= room / wanted;
            high[axis] *= room / wanted;
        }
    }
    const float xs[4] = {box.min.x, box.min.x + low.x, box.max.x - high.x, box.max.x};
    const float ys[4] = {box.min.y, box.min.y + low.y, box.max.y - high.y, box.max.y};
    const float us[4] = {uv.min.x, uv.min.x + border.x / textureSize.x, uv.max.x - border.z / textureSize.x, uv.max.x};
    // v falls while y rises, so this list starts at uv.max.y, and a part's upper edge has the
    // smaller v.
    const float vs[4] = {uv.max.y, uv.max.y - border.y / textureSize.y, uv.min.y + border.w / textureSize.y, uv.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (part.IsEmpty()) continue;
            mesh.AddBox(part, GetColor(), {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}});
        }
    }
}

void Image::BuildFilled(UiMesh& mesh, const Rect& box) const {
    if (fillAmount <= 0) return;
    const Quad quad =
        MakeQuad(box, GetColor(), sprite ? sprite->UvArea() : Rect{{0, 0}, {1, 1}}, sprite ? 0 : cornerRadius);
    // A mirrored box, as right-to-left languages read, fills from the other side, as a slider does.
    const bool mirrored = Box().Mirrored();
    // Serves the radial start; the horizontal case below works out mirroring itself.
    const FillOrigin origin = !mirrored                         ? fillOrigin
                              : fillOrigin == FillOrigin::left  ? FillOrigin::right
                              : fillOrigin == FillOrigin::right ? FillOrigin::left
                                                                : fillOrigin;
    switch (fillMethod) {
        case FillMethod::horizontal:
            // Any origin but the right one fills from the left.
            if ((fillOrigin == FillOrigin::right) != mirrored) return AddPart(mesh, quad, {1 - fillAmount, 0}, {1, 1});
            return AddPart(mesh, quad, {0, 0}, {fillAmount, 1});
        case FillMethod::vertical:
            if (fillOrigin == FillOrigin::top) return AddPart(mesh, quad, {0, 1 - fillAmount}, {1, 1});
            return AddPart(mesh, quad, {0, 0}, {1, fillAmount});
        case FillMethod::radial: break;
    }
    // A fan from the centre: the sweep's end points and every box corner in between.
    const float start = origin == FillOrigin::right  ? 0
                        : origin == FillOrigin::top  ? Pi / 2
                        : origin == FillOrigin::left ? Pi
                                                     : -Pi / 2;
    // Angles grow anticlockwise from the right, so a negative turn is clockwise: a clockwise fill
    // of 0.25 from the top sweeps from 90 degrees to 0.
    const float turn = (fillClockwise != mirrored ? -1.f : 1.f) * 2 * Pi * fillAmount;
    std::vector<float> angles{start};
    for (int corner = 0; corner < 8; ++corner) {
        const float angle = Pi / 4 + corner * Pi / 2 - 4 * Pi;  // corners, repeated below and above the start
        for (int lap = 0; lap < 4; ++lap) {
            const float at = angle + lap * 2 * Pi;
            // Without the corners, a triangle would cut straight across them. Half a clockwise
            // turn from the top gives 90, 45, -45 and -90 degrees, so three triangles. The strict
            // comparisons leave out the sweep's own ends, which are added separately.
            if ((turn < 0 && at < start && at > start + turn) || (turn > 0 && at > start && at < start + turn)) {
                angles.push_back(at);
            }
        }
    }
    // The start stays first and the rest follow the sweep. The laps above reach the same corner
    // more than once, and std::unique drops only equal neighbours, so sorting comes first.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return turn < 0 ? a > b : a < b; });
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    angles.push_back(start + turn);
    const UiVertex centre = quad.At({0.5f, 0.5f});
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const UiVertex a = quad.At(EdgePoint(angles[i])), b = quad.At(EdgePoint(angles[i + 1]));
        // A clockwise sweep swaps the two edge points, so that the triangles wind the same way as
        // in the other direction.
        if (turn < 0) {
            mesh.AddTriangle(centre, b, a);
        } else {
            mesh.AddTriangle(centre, a, b);
        }
    }
}

// The uvArea property is a Vec4 of two corners, min then max, unlike Sprite's area, which holds a
// corner and a size.
void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>()
        .Field("texture", &RawImage::texture)
        .Property(
            "uvArea", [](const RawImage& image) { return Vec4(image.uvArea.min, image.uvArea.max); },
            [](RawImage& image, Vec4 area) {
                image.uvArea = {{area.x, area.y}, {area.z, area.w}};
            });
}

// The wish follows the share shown: the left half of a 200 by 100 texture asks for 100 by 100.
Vec2 RawImage::PreferredSize() const { return texture ? texture->Size() * (uvArea.Size()) : Vec2(-1); }

void RawImage::Build(UiMesh& mesh, float /*pixelsPerUnit*/) const {
    mesh.UseTexture(texture.Get());
    mesh.AddBox(Box().LocalRect(), GetColor(), uvArea);
}

}  // namespace kerbside
