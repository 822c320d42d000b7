/*
 * Registers the layout components' settings with the type system, stores changes to them, and
 * works out what size a box would like to have. The setters and enable hooks end in
 * UiRect::MarkLayoutChanged, which takes no box, so a change says only that some layout is out of
 * date. PreferredSizeOf reads the stored values back, together with a running group or graphic on
 * the same box.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    // Bound through the setters, so a value written by way of the type description marks the
    // layout changed just as a call from code does.
    type.Property("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout)
        .Property("minSize", &LayoutElement::MinSize, &LayoutElement::SetMinSize)
        .Property("preferredSize", &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize)
        .Property("flexibleSize", &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize);
}

void LayoutElement::SetIgnoresLayout(bool value) {
    ignoreLayout = value;
    UiRect::MarkLayoutChanged();
}
void LayoutElement::SetMinSize(Vec2 value) {
    minSize = value;
    UiRect::MarkLayoutChanged();
}
void LayoutElement::SetPreferredSize(Vec2 value) {
    preferredSize = value;
    UiRect::MarkLayoutChanged();
}
void LayoutElement::SetFlexibleSize(Vec2 value) {
    flexibleSize = value;
    UiRect::MarkLayoutChanged();
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetPadding(Padding value) {
    padding = value;
    UiRect::MarkLayoutChanged();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    UiRect::MarkLayoutChanged();
}

void LayoutGroup::OnEnable() {
    // The group arranges the children of a UiRect, so the object is given one if it has none.
    if (!Get<UiRect>()) Owner().Add<UiRect>();
    UiRect::MarkLayoutChanged();
}

void LayoutGroup::OnDisable() { UiRect::MarkLayoutChanged(); }

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontal).Field("verticalFit", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::SetFit(Fit horizontalFit, Fit verticalFit) {
    horizontal = horizontalFit;
    vertical = verticalFit;
    UiRect::MarkLayoutChanged();
}

void ContentSizeFitter::OnEnable() { UiRect::MarkLayoutChanged(); }

Vec2 PreferredSizeOf(const UiRect& box) {
    // -1 stands for an axis that is still undecided. fill writes only to such axes, so the order
    // of the sources below is their priority: an element preferring (120, -1) and a group wanting
    // (300, 40) give (120, 40).
    Vec2 size(-1);
    if (const Ref<LayoutElement> element = box.Get<LayoutElement>(); element && element->IsRunning()) {
        size = element->PreferredSize();
    }
    const auto fill = [&](Vec2 wanted) {
        for (int axis = 0; axis < 2; ++axis) {
            if (size[axis] < 0) size[axis] = wanted[axis];
        }
    };
    if (const Ref<LayoutGroup> group = box.Get<LayoutGroup>(); group && group->IsRunning()) fill(group->Preferred(box));
    if (const Ref<Graphic> graphic = box.Get<Graphic>(); graphic && graphic->IsRunning()) {
        fill(graphic->PreferredSize());
    }
    fill(box.LocalRect().Size());
    // The minimum comes last so that it holds whichever source gave the size: a minimum of (150,
    // -1) raises (120, 40) to (150, 40).
    if (const Ref<LayoutElement> element = box.Get<LayoutElement>(); element && element->IsRunning()) {
        size = glm::max(size, element->MinSize());
    }
    return size;
}

}  // namespace kerbside
