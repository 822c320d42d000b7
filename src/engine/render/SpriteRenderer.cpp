/*
 * Shows a picture as one or two surfaces of a single card mesh that all sprites share. Collect
 * hands them out for a given eye, with the pose from Placement, which stretches the card to the
 * proportions Size reads from the texture. Without a texture there are no surfaces and the bounds
 * are empty.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// One metre square in the XY plane from the origin. Its face is seen by a camera looking along +Z, as a screen is, and
/// its back reads the same way round from behind.
const Mesh& Card() {
    static const Asset<Mesh> card = [] {
        MeshBuilder builder;
        // Collect refers to the parts by number: the face is 0 and the back 1, in the order added
        // here.
        builder.Slot("Face").Quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
        builder.Slot("Back").Quad({1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0});
        return builder.Build();
    }();
    return *card;
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<Drawable>()
        .Property("picture", &SpriteRenderer::Picture, &SpriteRenderer::SetPicture)
        .Property("color", &SpriteRenderer::Tint, &SpriteRenderer::SetTint)
        .Field("width", &SpriteRenderer::width)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("lit", &SpriteRenderer::lit)
        .Field("doubleSided", &SpriteRenderer::doubleSided)
        .Field("blended", &SpriteRenderer::blended);
}

Vec2 SpriteRenderer::Size() const {
    // Without a usable width the sprite is square, which also avoids dividing by zero.
    if (!material.texture || material.texture->Width() == 0) return {width, width};
    // A picture of 256 by 128 pixels at a width of 2 metres is 1 metre tall. The float comes
    // first, so no integer division cuts the result.
    return {width, width * material.texture->Height() / material.texture->Width()};
}

Mat4 SpriteRenderer::Placement(Vec3 eye) const {
    Quat rotation = Owner().Rotation();
    if (billboard) {
        const Vec3 towards = Flat(Owner().Position() - eye);
        // An eye straight above or below gives no direction to turn to, so the object's own
        // rotation stays.
        if (LengthSquared(towards) > 1e-6f) rotation = LookRotation(towards);
    }
    const Vec3 scale = Owner().Scale();
    const Vec2 size = Size() * Vec2(scale);
    // The pivot is taken off while the card is still one unit wide, so it is a fraction of the
    // picture and not metres.
    return Compose(Owner().Position(), rotation, Vec3(size, 1)) * glm::translate(Mat4(1), Vec3(-pivot, 0));
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!material.texture) return {};
    // With the pivot inside the picture, no corner is farther away than the diagonal, however a
    // billboard turns.
    const float reach = Length(Size() * Vec2(Owner().Scale()));
    return Bounds::Around(Owner().Position(), Vec3(reach * 2));
}

void SpriteRenderer::Collect(Vec3 eye, std::vector<Surface>& into) const {
    if (!material.texture) return;
    // The surfaces point to this material, so the sprite must outlive their drawing.
    material.lit = lit;
    const Mat4 place = Placement(eye);
    into.push_back({&Card(), 0, &material, place, !blended, blended});
    if (doubleSided) into.push_back({&Card(), 1, &material, place, !blended, blended});
}

}  // namespace kerbside
