/*
 * Works out how many pixels a canvas unit takes and how groups fade or block a subtree. Both are
 * computed on each call by walking up the tree, so no result is stored here. Settings that alter
 * the scale go through setters that mark the layout changed, and a canvas belongs to the UiSystem
 * from OnEnable to OnDisable.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("renderMode", &Canvas::renderMode)
        .Field("camera", &Canvas::camera)
        .Property("scaleMode", &Canvas::Scaling, &Canvas::SetScaling)
        .Property("referenceResolution", &Canvas::ReferenceResolution, &Canvas::SetReferenceResolution)
        .Property("match", &Canvas::Match, &Canvas::SetMatch)
        .Property(
            "scaleFactor", [](const Canvas& canvas) { return canvas.constantScale; }, &Canvas::SetConstantScale);
}

void Canvas::SetScaling(ScaleMode value) {
    scaleMode = value;
    UiRect::MarkLayoutChanged();
}

void Canvas::SetReferenceResolution(Vec2 pixels) {
    // At least 1 each way, since ScaleFactor divides by it.
    referenceResolution = glm::max(pixels, Vec2(1));
    UiRect::MarkLayoutChanged();
}

void Canvas::SetMatch(float widthToHeight) {
    match = Clamp01(widthToHeight);
    UiRect::MarkLayoutChanged();
}

void Canvas::SetConstantScale(float pixelsPerUnit) {
    // Kept above zero because Size and ScreenToCanvas divide by the scale.
    constantScale = std::max(pixelsPerUnit, 0.01f);
    UiRect::MarkLayoutChanged();
}

float Canvas::ScaleFactor() const {
    // A nested canvas takes the scale of the one above, up to the root, so its own scale settings
    // have no effect there. The parent is there to search from, because IsRoot is true without
    // one.
    if (const Ref<Canvas> above = IsRoot() ? nullptr : Owner().Parent()->GetInParents<Canvas>()) {
        return above->ScaleFactor();
    }
    if (scaleMode == ScaleMode::constantPixelSize) return constantScale;
    const Vec2 ratio = Screen::Size() / referenceResolution;
    if (scaleMode == ScaleMode::expand) return std::min(ratio.x, ratio.y);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    return std::exp(Lerp(std::log(ratio.x), std::log(ratio.y), match));
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const { return pixels / ScaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 units) const { return units * ScaleFactor(); }

bool Canvas::IsRoot() const {
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnEnable() {
    if (!Get<UiRect>()) Owner().Add<UiRect>();
    UiSystem::Current().Join(*this);
    UiRect::MarkLayoutChanged();
}

void Canvas::OnDisable() {
    UiSystem::Current().Leave(*this);
    UiRect::MarkLayoutChanged();
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::At(const Object& object) {
    Effect effect;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        // A group that is not running is passed over, and its ignoreParentGroups with it.
        if (!group || !group->IsRunning()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // Checked after the group's own values count: alpha 0.5 below 0.5 gives 0.25, or 0.5 if
        // the lower group ignores those above.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace kerbside
