#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace kerbside {

class Canvas;
class UiRect;

/// Something a canvas draws: an Image, RawImage or Text. It fills its object's UiRect, tinted by its colour and by the
/// alpha of the canvas groups above it. With `raycastTarget` on, it catches pointers (see Ui::Raycast).
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The box it fills; it is added with the graphic when missing.
    UiRect& Box() const;
    /// The size it would like to have, in canvas units, for layout groups and size fitters; negative means "no wish".
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

    /// Adds its triangles in its own space. `pixelsPerUnit` is the screen scale it will be drawn at.
    virtual void Build(UiMesh& mesh, float pixelsPerUnit) const = 0;
    /// Whether a point in its own space (canvas units) hits it; the box by default.
    virtual bool Hits(Vec2 local) const;

protected:
    void OnCreate() override;

private:
    Color color = Colors::White;
    bool raycastTarget = true;
};

}  // namespace kerbside
