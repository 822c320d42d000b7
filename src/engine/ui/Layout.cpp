#include "engine/ui/Layout.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

/// How far along the spare room a child sits: x from the left, y from the top.
Vec2 AlignmentFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

Rect Inner(const Rect& rect, const Padding& padding) {
    return {{rect.min.x + padding.left, rect.min.y + padding.bottom},
            {rect.max.x - padding.right, rect.max.y - padding.top}};
}

/// Places a child so that its box spans `min` to `min + size` in the parent's own space.
void PlaceAt(UiRect& child, Vec2 min, Vec2 size, const Rect& parentRect) {
    const Vec2 pivot = child.Pivot();
    UiLayout::Drive(child, {0, 0}, {0, 0}, pivot, min + pivot * size - parentRect.min, size, parentRect);
}

float MinimumOf(const UiRect& child, int axis) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    if (element && element->IsRunning()) return std::max(element->MinSize()[axis], 0.f);
    return 0;
}

/// Takes `excess` off the children's sizes along the axis, each in proportion to how far it is above its minimum.
void ShrinkToFit(const std::vector<UiRect*>& children, int axis, float excess, std::vector<Vec2>& sizes) {
    float room = 0;
    for (size_t i = 0; i < children.size(); ++i) room += std::max(sizes[i][axis] - MinimumOf(*children[i], axis), 0.f);
    if (room <= 0) return;
    const float cut = std::min(excess / room, 1.f);
    for (size_t i = 0; i < children.size(); ++i) {
        const float minimum = MinimumOf(*children[i], axis);
        sizes[i][axis] -= std::max(sizes[i][axis] - minimum, 0.f) * cut;
    }
}

/// A child's own claim on spare room; negative when it makes none.
float FlexibleClaim(const UiRect& child, int axis) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return element && element->IsRunning() ? element->FlexibleSize()[axis] : -1;
}

/// Hands out spare room: to the children that claim some, by their claims, or else with `expand` in equal shares.
void ShareOut(const std::vector<UiRect*>& children, int axis, float spare, bool expand, std::vector<Vec2>& sizes) {
    std::vector<float> shares;
    float claimed = 0;
    for (UiRect* child : children) claimed += shares.emplace_back(std::max(FlexibleClaim(*child, axis), 0.f));
    if (claimed <= 0) {
        if (!expand || children.empty()) return;
        std::fill(shares.begin(), shares.end(), 1.f);
        claimed = static_cast<float>(children.size());
    }
    for (size_t i = 0; i < children.size(); ++i) sizes[i][axis] += spare * shares[i] / claimed;
}

}  // namespace

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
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
    if (!Get<UiRect>()) Owner().Add<UiRect>();
    UiRect::MarkLayoutChanged();
}

void LayoutGroup::OnDisable() { UiRect::MarkLayoutChanged(); }

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Extends<LayoutGroup>()
        .Field("vertical", &LinearLayout::vertical)
        .Field("spacing", &LinearLayout::spacing)
        .Field("controlChildWidth", &LinearLayout::controlWidth)
        .Field("controlChildHeight", &LinearLayout::controlHeight)
        .Field("expandChildWidth", &LinearLayout::expandWidth)
        .Field("expandChildHeight", &LinearLayout::expandHeight)
        .Field("reverse", &LinearLayout::reverse);
}

void LinearLayout::SetVertical(bool value) {
    vertical = value;
    UiRect::MarkLayoutChanged();
}
void LinearLayout::SetSpacing(float canvasUnits) {
    spacing = canvasUnits;
    UiRect::MarkLayoutChanged();
}
void LinearLayout::SetControlsChildSize(bool width, bool height) {
    controlWidth = width;
    controlHeight = height;
    UiRect::MarkLayoutChanged();
}
void LinearLayout::SetExpandsChildren(bool width, bool height) {
    expandWidth = width;
    expandHeight = height;
    UiRect::MarkLayoutChanged();
}
void LinearLayout::SetReversesOrder(bool value) {
    reverse = value;
    UiRect::MarkLayoutChanged();
}

void LinearLayout::Arrange(UiRect& box) const {
    const Rect rect = box.LocalRect();
    const Rect inner = Inner(rect, padding);
    std::vector<UiRect*> children = UiLayout::LaidOutChildren(box);
    if (reverse) std::reverse(children.begin(), children.end());
    const int along = vertical ? 1 : 0, across = 1 - along;
    const bool control[2] = {controlWidth, controlHeight};
    const bool expand[2] = {expandWidth, expandHeight};

    // Across first, so that a wrapping text knows its width before it is asked for its height.
    std::vector<Vec2> sizes;
    for (UiRect* child : children) {
        Vec2 size = child->LocalRect().Size();
        if (control[across]) size[across] = expand[across] ? inner.Size()[across] : PreferredSizeOf(*child)[across];
        PlaceAt(*child, inner.min, size, rect);
        if (control[along]) size[along] = PreferredSizeOf(*child)[along];
        sizes.push_back(size);
    }
    const auto sum = [&] {
        float total = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
        for (const Vec2& size : sizes) total += size[along];
        return total;
    };
    float total = sum();
    const float spare = inner.Size()[along] - total;
    if (control[along] && spare < 0) {
        ShrinkToFit(children, along, -spare, sizes);
        total = sum();
    }
    if (control[along] && spare > 0) {
        ShareOut(children, along, spare, expand[along], sizes);
        total = sum();
    }

    const Vec2 align = AlignmentFraction(childAlignment);
    float cursor =
        vertical ? inner.max.y - (inner.Size().y - total) * align.y : inner.min.x + (inner.Size().x - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = sizes[i];
        Vec2 min;
        if (vertical) {
            cursor -= size.y;
            min = {inner.min.x + (inner.Size().x - size.x) * align.x, cursor};
            cursor -= spacing;
        } else {
            min = {cursor, inner.max.y - size.y - (inner.Size().y - size.y) * align.y};
            cursor += size.x + spacing;
        }
        PlaceAt(*children[i], min, size, rect);
    }
}

Vec2 LinearLayout::Preferred(const UiRect& box) const {
    const int along = vertical ? 1 : 0, across = 1 - along;
    Vec2 wanted(0);
    const std::vector<UiRect*> children = UiLayout::LaidOutChildren(box);
    for (UiRect* child : children) {
        const Vec2 size = PreferredSizeOf(*child);
        wanted[along] += size[along];
        wanted[across] = std::max(wanted[across], size[across]);
    }
    if (!children.empty()) wanted[along] += spacing * static_cast<float>(children.size() - 1);
    return wanted + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>()
        .Property("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize)
        .Property("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::constraintCount)
        .Field("startAxis", &GridLayout::startAxis);
}

void GridLayout::SetCellSize(Vec2 canvasUnits) {
    cellSize = canvasUnits;
    UiRect::MarkLayoutChanged();
}
void GridLayout::SetSpacing(Vec2 canvasUnits) {
    spacing = canvasUnits;
    UiRect::MarkLayoutChanged();
}
void GridLayout::SetConstraint(Constraint kind, int count) {
    constraint = kind;
    constraintCount = std::max(count, 1);
    UiRect::MarkLayoutChanged();
}
void GridLayout::SetStartAxis(Axis value) {
    startAxis = value;
    UiRect::MarkLayoutChanged();
}

glm::ivec2 GridLayout::Cells(const UiRect& box, int children) const {
    const int count = std::max(children, 1);
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::fixedColumnCount) return {fixed, (count + fixed - 1) / fixed};
    if (constraint == Constraint::fixedRowCount) return {(count + fixed - 1) / fixed, fixed};
    const Vec2 inner = Inner(box.LocalRect(), padding).Size();
    if (startAxis == Axis::horizontal) {
        const int columns = std::clamp(FloorToInt((inner.x + spacing.x) / (cellSize.x + spacing.x)), 1, count);
        return {columns, (count + columns - 1) / columns};
    }
    const int rows = std::clamp(FloorToInt((inner.y + spacing.y) / (cellSize.y + spacing.y)), 1, count);
    return {(count + rows - 1) / rows, rows};
}

void GridLayout::Arrange(UiRect& box) const {
    const Rect rect = box.LocalRect();
    const Rect inner = Inner(rect, padding);
    const std::vector<UiRect*> children = UiLayout::LaidOutChildren(box);
    const glm::ivec2 cells = Cells(box, static_cast<int>(children.size()));
    const Vec2 grid = Vec2(cells) * cellSize + Vec2(cells - 1) * spacing;
    const Vec2 align = AlignmentFraction(childAlignment);
    const Vec2 topLeft{inner.min.x + (inner.Size().x - grid.x) * align.x,
                       inner.max.y - (inner.Size().y - grid.y) * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const glm::ivec2 cell = startAxis == Axis::horizontal ? glm::ivec2(index % cells.x, index / cells.x)
                                                              : glm::ivec2(index / cells.y, index % cells.y);
        const Vec2 min{topLeft.x + cell.x * (cellSize.x + spacing.x),
                       topLeft.y - cell.y * (cellSize.y + spacing.y) - cellSize.y};
        PlaceAt(*children[i], min, cellSize, rect);
    }
}

Vec2 GridLayout::Preferred(const UiRect& box) const {
    const glm::ivec2 cells = Cells(box, static_cast<int>(UiLayout::LaidOutChildren(box).size()));
    return Vec2(cells) * cellSize + Vec2(cells - 1) * spacing +
           Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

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
    if (const Ref<LayoutElement> element = box.Get<LayoutElement>(); element && element->IsRunning()) {
        size = glm::max(size, element->MinSize());
    }
    return size;
}

}  // namespace kerbside
