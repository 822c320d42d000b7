#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace kerbside {

class UiRect;

/// Padding inside a layout group, in canvas units.
struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Overrides what a layout group reads from a child. Negative sizes mean "not set".
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoresLayout(bool value);
    Vec2 MinSize() const { return minSize; }
    Vec2 PreferredSize() const { return preferredSize; }
    /// Share of the spare room along each axis, when the group sets sizes. Children that claim some share it out by
    /// their claims; only when none does, an expanding group gives every child an equal share.
    Vec2 FlexibleSize() const { return flexibleSize; }
    void SetMinSize(Vec2 value);
    void SetPreferredSize(Vec2 value);
    void SetFlexibleSize(Vec2 value);

private:
    bool ignoreLayout = false;
    Vec2 minSize{-1};        ///< canvas units
    Vec2 preferredSize{-1};  ///< canvas units
    Vec2 flexibleSize{-1};
};

/// Places the active children of its object's box (those without an ignoring LayoutElement). It owns their anchors,
/// positions and, where it controls child size, their sizes.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    /// Places the children in a box of that size (own space, canvas units).
    virtual void Arrange(UiRect& box) const = 0;
    /// The size the group wants for its children, padding included, in canvas units.
    virtual Vec2 Preferred(const UiRect& box) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::upperLeft;
};

/// Puts its children in a row (horizontal) or a column (vertical), first child at the left or top.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    bool IsVertical() const { return vertical; }
    void SetVertical(bool value);
    float Spacing() const { return spacing; }
    void SetSpacing(float canvasUnits);
    /// The group sets its children's sizes: to their preferred sizes, and with expand to share the spare room.
    void SetControlsChildSize(bool width, bool height);
    void SetExpandsChildren(bool width, bool height);
    bool ReversesOrder() const { return reverse; }
    void SetReversesOrder(bool value);

    void Arrange(UiRect& box) const override;
    Vec2 Preferred(const UiRect& box) const override;

private:
    bool vertical = false;
    float spacing = 0;  ///< canvas units
    bool controlWidth = false, controlHeight = false;
    bool expandWidth = true, expandHeight = true;
    bool reverse = false;
};

/// Puts its children in cells of one size, row by row (or column by column), from the top left.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };
    enum class Axis { horizontal, vertical };

    static void Describe(Type<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 canvasUnits);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 canvasUnits);
    Constraint GetConstraint() const { return constraint; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraint(Constraint kind, int count = 1);
    /// Along which axis the cells fill first.
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value);

    void Arrange(UiRect& box) const override;
    Vec2 Preferred(const UiRect& box) const override;
    /// Columns and rows for `children` in that box.
    glm::ivec2 Cells(const UiRect& box, int children) const;

private:
    Vec2 cellSize{100};  ///< canvas units
    Vec2 spacing{0};     ///< canvas units
    Constraint constraint = Constraint::flexible;
    int constraintCount = 2;
    Axis startAxis = Axis::horizontal;
};

/// Sizes its own box to what its content wants: the layout group's or graphic's preferred size, per axis.
class ContentSizeFitter : public Component {
public:
    enum class Fit { unconstrained, preferred };

    static void Describe(Type<ContentSizeFitter>& type);

    Fit Horizontal() const { return horizontal; }
    Fit Vertical() const { return vertical; }
    void SetFit(Fit horizontalFit, Fit verticalFit);

private:
    void OnEnable() override;

    Fit horizontal = Fit::unconstrained;
    Fit vertical = Fit::unconstrained;
};

/// The preferred size of a box along both axes: a LayoutElement's, else a layout group's, else the graphic's, else
/// its present size.
Vec2 PreferredSizeOf(const UiRect& box);

}  // namespace kerbside
