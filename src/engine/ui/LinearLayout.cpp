/*
 * Lays children out in one line by measuring them, fitting their sizes to the box and then walking
 * a cursor through them. Axes are numbered, 0 for x and 1 for y, so the same sums serve rows and
 * columns: "along" is the direction of the line and "across" the other. Arrange places the
 * children, while Preferred only measures them; both ask PreferredSizeOf, which may reach the
 * Preferred of a nested group.
 */
#include "engine/scene/Type.h"
#include "engine/ui/LayoutPlacing.h"

namespace kerbside {
namespace {

using namespace placing;

// An unset minimum is stored as -1 and counts as 0 here, so that it can't pass for extra room to
// shrink.
float MinimumOf(const UiRect& child, int axis) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    if (element && element->IsRunning()) return std::max(element->MinSize()[axis], 0.f);
    return 0;
}

/// Takes `excess` off the children's sizes along the axis, each in proportion to how far it is above its minimum.
void ShrinkToFit(const std::vector<UiRect*>& children, int axis, float excess, std::vector<Vec2>& sizes) {
    // Room is the total the children can give up. Sizes 100 and 50 with minimums 40 and 50 have a
    // room of 60, so an excess of 30 makes the cut 0.5 and the sizes 70 and 50. The cut stops at
    // 1: with an excess of 90 both end at their minimums and the line still overflows.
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
    // Only the ratio of the claims counts: with 90 spare, claims of 2 and 1 get 60 and 30, and so
    // would 0.2 and 0.1. Unset claims of -1 are raised to 0, so they neither take room nor lower
    // the sum.
    for (UiRect* child : children) claimed += shares.emplace_back(std::max(FlexibleClaim(*child, axis), 0.f));
    if (claimed <= 0) {
        if (!expand || children.empty()) return;
        std::fill(shares.begin(), shares.end(), 1.f);
        claimed = static_cast<float>(children.size());
    }
    for (size_t i = 0; i < children.size(); ++i) sizes[i][axis] += spare * shares[i] / claimed;
}

}  // namespace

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
        // Starts from the present size, which stays in force on an axis the group doesn't control.
        Vec2 size = child->LocalRect().Size();
        if (control[across]) size[across] = expand[across] ? inner.Size()[across] : PreferredSizeOf(*child)[across];
        // Only the size matters at this point; the last loop places the child again at its final
        // position.
        PlaceAt(*child, inner.min, size, rect);
        if (control[along]) size[along] = PreferredSizeOf(*child)[along];
        sizes.push_back(size);
    }
    const auto sum = [&] {
        // There is one gap fewer than there are children. The test for none also keeps the
        // unsigned size() - 1 from wrapping round.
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
    // With no claims and no expanding, ShareOut changes nothing and the room left over goes to the
    // alignment below.
    if (control[along] && spare > 0) {
        ShareOut(children, along, spare, expand[along], sizes);
        total = sum();
    }

    const Vec2 align = AlignmentFraction(childAlignment);
    // The cursor is the edge where the next child begins: the left edge in a row, the top edge in
    // a column. In a column with an inner height of 200 and a total of 120, middle alignment
    // starts 40 below the top.
    float cursor =
        vertical ? inner.max.y - (inner.Size().y - total) * align.y : inner.min.x + (inner.Size().x - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = sizes[i];
        Vec2 min;
        if (vertical) {
            // The y axis points up, so the child's lower edge, which min needs, lies its full
            // height below the cursor.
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
    // Gaps count along the line only. In a row, widths 30 and 50 with spacing 10 and padding of 5
    // on either side want 30 + 50 + 10 + 10 = 100.
    if (!children.empty()) wanted[along] += spacing * static_cast<float>(children.size() - 1);
    return wanted + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace kerbside
