#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The root of a UI tree: it sets the size of its own UiRect from the screen and draws every Graphic below it, in tree
/// order, after the cameras. Canvases draw in rising sort order; a canvas below another canvas draws as part of it,
/// unless it overrides sorting: then it draws by its own sort order (over its parent's siblings, say, for a drop-down's
/// list), still laid out, scaled and faded by what is above it, but not clipped by masks above it.
/// With `scaleWithScreen`, one canvas unit is `ScaleFactor()` pixels, chosen so that the reference resolution fits the
/// screen: `match` 0 follows the width, 1 the height, and values between blend the two on a logarithmic scale. With
/// `expand`, the reference resolution fits inside the screen whatever its shape, so the canvas is at least that large
/// both ways.
///
///     - name: Hud
///       Canvas: {sortOrder: 10, scaleMode: scaleWithScreen, referenceResolution: [1280, 720], match: 1}
///       UiRect: {}
class Canvas : public Component {
public:
    enum class ScaleMode { constantPixelSize, scaleWithScreen, expand };
    /// `overlay` and `camera` both draw over the whole screen; `camera` also remembers which camera it is given.
    enum class RenderMode { overlay, camera };

    static void Describe(Type<Canvas>& type);

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverridesSorting(bool value) { overrideSorting = value; }
    /// Drawn on its own: a root, or a nested canvas that overrides sorting.
    bool IsDrawnAlone() const { return overrideSorting || IsRoot(); }
    RenderMode Mode() const { return renderMode; }
    void SetMode(RenderMode value) { renderMode = value; }
    Ref<Object> Camera() const { return camera; }
    void SetCamera(Ref<Object> value) { camera = value; }

    ScaleMode Scaling() const { return scaleMode; }
    void SetScaling(ScaleMode value);
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 pixels);
    float Match() const { return match; }
    void SetMatch(float widthToHeight);
    /// Pixels per canvas unit under constantPixelSize.
    void SetConstantScale(float pixelsPerUnit);
    /// Pixels per canvas unit, as the screen is now.
    float ScaleFactor() const;
    /// The canvas's size in canvas units.
    Vec2 Size() const;

    /// Screen pixels (origin bottom left) to canvas units (origin bottom left of the canvas).
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 units) const;

    /// True when no canvas lies above this one.
    bool IsRoot() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder = 0;
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::overlay;
    Ref<Object> camera;
    ScaleMode scaleMode = ScaleMode::scaleWithScreen;
    Vec2 referenceResolution{1280, 720};  ///< pixels
    float match = 0.5f;
    float constantScale = 1;  ///< pixels per canvas unit
};

/// Fades and switches off a whole subtree of UI. Nested groups multiply their alpha and combine their flags, unless
/// one ignores the groups above it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }
    void SetIgnoresParentGroups(bool value) { ignoreParentGroups = value; }

    /// The combined effect of the groups at and above an object (running groups only).
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const Object& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Clips the graphics below its object to its UiRect (an upright box on screen). The object's own graphic still draws
/// unless `showMaskGraphic` is off.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool ShowsMaskGraphic() const { return showMaskGraphic; }
    void SetShowsMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;
};

}  // namespace kerbside
