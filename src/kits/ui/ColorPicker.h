#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class UiRect;

/// Picks a colour from the picture it stands on (an Image with a sprite, or a RawImage): a press or a drag reads the
/// pixel under the pointer, moves `marker` there and raises `onColorPicked`. Pixels more transparent than
/// `alphaTolerance` allows (0..255 below opaque) are not picked. At start the marker's place is read. A RawImage
/// without a texture is given a palette: every hue across, from white at the top through full colour to black.
class ColorPicker : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(Type<ColorPicker>& type);

    Color PickedColor() const { return pickedColor; }
    Event<Color>& OnColorPicked() { return onColorPicked; }
    /// Reads the pixel at a screen point; false, and no change, where nothing may be picked.
    bool PickAt(Vec2 pixels);

    void OnPointerDown(PointerData& pointer) override { PickAt(pointer.position); }
    void OnBeginDrag(PointerData&) override {}
    void OnDrag(PointerData& pointer) override { PickAt(pointer.position); }
    void OnEndDrag(PointerData&) override {}

private:
    void OnCreate() override;
    void OnStart() override;
    /// The pixel at a point of the own box, if the picture has one there.
    std::optional<Color> PixelAt(Vec2 local) const;

    Color pickedColor = Colors::White;
    Ref<UiRect> marker;
    int alphaTolerance = 0;
    Event<Color> onColorPicked;
};

}  // namespace kerbside
