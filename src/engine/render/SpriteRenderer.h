#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace kerbside {

/// A picture standing in the world: a sign's face, a marker, a label. It lies in the object's XY plane, seen by a
/// camera looking along the object's forward (and, when double-sided, from behind the right way round), `width` metres
/// wide and as tall as the picture's proportions make it, or turns to face the camera when it is a billboard. Anything
/// that can make a Texture can be shown; world text renders its line into one and hands it to SetPicture.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Asset<Texture>& Picture() const { return material.texture; }
    void SetPicture(Asset<Texture> picture) { material.texture = std::move(picture); }
    Color Tint() const { return material.color; }
    void SetTint(Color color) { material.color = color; }
    float Width() const { return width; }
    void SetWidth(float metres) { width = std::max(metres, 0.f); }

    Bounds WorldBounds() const override;
    void Collect(Vec3 eye, std::vector<Surface>& into) const override;

private:
    Mat4 Placement(Vec3 eye) const;
    Vec2 Size() const;

    float width = 1;                      ///< metres
    Vec2 pivot{0.5f, 0.5f};               ///< the point of the picture at the object's origin, from its bottom left
    bool billboard = false;               ///< turns about its up axis to face the camera
    bool lit = true;                      ///< takes the sun and shade as a surface does
    bool blended = true;                  ///< see-through where the picture is, as for a cut-out sign
    bool doubleSided = true;              ///< false leaves the back to a mesh behind, as a sign's plate
    mutable kerbside::Material material;  ///< lit follows the field above when drawn
};

}  // namespace kerbside
