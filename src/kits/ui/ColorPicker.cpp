/*
 * Turns a screen point into a colour. Presses, drags and the marker's starting place all go
 * through PickAt, which takes the point into the box's own space and asks PixelAt for the texel
 * there. If that is opaque enough, the colour is stored, the marker moved and the event raised, in
 * that order; otherwise nothing changes.
 */
#include "kits/ui/ColorPicker.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

constexpr glm::ivec2 PaletteSize{360, 180};

Picture Palette() {
    Picture palette = Picture::Filled(PaletteSize.x, PaletteSize.y, Colors::White);
    for (int y = 0; y < PaletteSize.y; ++y) {
        // From the top: white, then the pure hue halfway down, then black.
        const float down = static_cast<float>(y) / (PaletteSize.y - 1) * 2;
        // A quarter of the way down, down is 0.5, giving saturation 0.5 at full value; at three
        // quarters it is 1.5, giving full saturation at value 0.5.
        const float saturation = std::min(down, 1.f), value = std::min(2 - down, 1.f);
        for (int x = 0; x < PaletteSize.x; ++x) {
            palette.Set(x, y, Color::FromHsv({static_cast<float>(x) / PaletteSize.x, saturation, value}));
        }
    }
    return palette;
}

}  // namespace

void ColorPicker::Describe(Type<ColorPicker>& type) {
    type.Field("pickedColor", &ColorPicker::pickedColor)
        .Field("marker", &ColorPicker::marker)
        .Field("alphaTolerance", &ColorPicker::alphaTolerance)
        .Field("onColorPicked", &ColorPicker::onColorPicked);
}

void ColorPicker::OnCreate() {
    if (const Ref<RawImage> raw = Get<RawImage>(); raw && !raw->GetTexture())
        raw->SetTexture(Asset<Texture>::Make(Palette()));
}

void ColorPicker::OnStart() {
    if (!marker) return;
    const std::array<Vec2, 4> corners = marker->ScreenCorners();
    // Corners 0 and 2 lie opposite, so their mean is the marker's centre. A successful pick here
    // raises the event too.
    PickAt((corners[0] + corners[2]) * 0.5f);
}

std::optional<Color> ColorPicker::PixelAt(Vec2 local) const {
    const Rect box = Get<UiRect>()->LocalRect();
    if (!box.Contains(local) || box.IsEmpty()) return std::nullopt;
    // Texture coordinates run from the top left.
    Vec2 along = (local - box.min) / box.Size();
    along.y = 1 - along.y;
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
    if (const Ref<Image> image = Get<Image>(); image && image->GetSprite()) {
        texture = image->GetSprite()->texture.Get();
        uv = image->GetSprite()->UvArea();
    } else if (const Ref<RawImage> raw = Get<RawImage>(); raw && raw->GetTexture()) {
        texture = raw->GetTexture().Get();
        uv = raw->UvArea();
    }
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return std::nullopt;
    const Vec2 at = (uv.min + along * uv.Size()) * texture->Size();
    // A point on the far edge gives an index one past the last, such as 360 in a texture 360 wide,
    // and is held at 359.
    const int x = Clamp(FloorToInt(at.x), 0, texture->Width() - 1),
              y = Clamp(FloorToInt(at.y), 0, texture->Height() - 1);
    return texture->Pixels().At(x, y);
}

bool ColorPicker::PickAt(Vec2 pixels) {
    const Ref<UiRect> box = Get<UiRect>();
    if (!box) return false;
    const Vec2 local = box->ScreenToLocal(pixels);
    const std::optional<Color> pixel = PixelAt(local);
    // The half step absorbs rounding in the float alpha: with a tolerance of 55 the limit is
    // 199.5, so 200 is picked and 199 is not.
    if (!pixel || pixel->a * 255 < 255 - static_cast<float>(Clamp(alphaTolerance, 0, 255)) - 0.5f) return false;
    pickedColor = *pixel;
    if (marker && marker->Owner().Parent()) {
        const Ref<UiRect> markerParent = marker->Owner().Parent()->Get<UiRect>();
        if (markerParent) {
            const Rect parentBox = markerParent->LocalRect();
            const Vec2 there = markerParent->ScreenToLocal(pixels);
            // Anchored at the parent's bottom left corner, the marker is placed from there, hence
            // the subtraction of the box's minimum.
            marker->SetAnchors({0, 0}, {0, 0});
            marker->SetAnchoredPosition(there - parentBox.min);
        }
    }
    onColorPicked(pickedColor);
    return true;
}

}  // namespace kerbside
