#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

/// Draws a sprite, or a plain box in its colour when it has none. A plain box can have round corners.
///   simple: the sprite stretched over the box (or fitted inside it, with `preserveAspect`).
///   sliced: corners kept at their size, edges stretched one way, centre both ways; `sliceScale` grows the corners.
///   filled: only `fillAmount` (0..1) of it, cut horizontally, vertically or radially from `fillOrigin`.
class Image : public Graphic {
public:
    enum class Kind { simple, sliced, filled };
    enum class FillMethod { horizontal, vertical, radial };
    /// For horizontal fills left or right, for vertical ones bottom or top; for radial ones the side the sweep starts
    /// from (bottom, right, top, left).
    enum class FillOrigin { left, right, bottom, top };

    static void Describe(Type<Image>& type);

    Asset<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    Kind GetKind() const { return kind; }
    void SetKind(Kind value) { kind = value; }
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreservesAspect(bool value) { preserveAspect = value; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value) { fillOrigin = value; }
    bool FillsClockwise() const { return fillClockwise; }
    void SetFillsClockwise(bool value) { fillClockwise = value; }

    /// Canvas units; only for an image without a sprite.
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = std::max(value, 0.f); }
    /// Canvas units over which the edge fades; with a colour of low alpha this makes a soft shadow. Only without a
    /// sprite.
    float Softness() const { return softness; }
    void SetSoftness(float value) { softness = std::max(value, 0.f); }
    float SliceScale() const { return sliceScale; }
    void SetSliceScale(float value) { sliceScale = std::max(value, 0.f); }

    /// Resizes the box to the sprite's native size.
    void SetNativeSize();
    Vec2 PreferredSize() const override;
    void Build(UiMesh& mesh, float pixelsPerUnit) const override;

private:
    void BuildSimple(UiMesh& mesh, const Rect& box) const;
    void BuildSliced(UiMesh& mesh, const Rect& box) const;
    void BuildFilled(UiMesh& mesh, const Rect& box) const;

    Asset<Sprite> sprite;
    Kind kind = Kind::simple;
    bool preserveAspect = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::radial;
    FillOrigin fillOrigin = FillOrigin::top;
    bool fillClockwise = true;
    float cornerRadius = 0;  ///< canvas units
    float sliceScale = 1;
    float softness = 0;  ///< canvas units
};

/// Draws a whole texture, or the `uvArea` of it, over the box: pictures from files, render targets, video.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Asset<Texture> GetTexture() const { return texture; }
    void SetTexture(Asset<Texture> value) { texture = std::move(value); }
    /// Texture coordinates, (0, 0) top left.
    Rect UvArea() const { return uvArea; }
    void SetUvArea(Rect value) { uvArea = value; }

    Vec2 PreferredSize() const override;
    void Build(UiMesh& mesh, float pixelsPerUnit) const override;

private:
    Asset<Texture> texture;
    Rect uvArea{{0, 0}, {1, 1}};
};

}  // namespace kerbside
