/*
 * Lays out children in a grid of equal cells. Cells turns a child count into columns and rows,
 * from a fixed count or from how many cells fit the padded box; Arrange and Preferred both build
 * on it, so placing and measuring agree. The setters mark the layout as changed after storing a
 * value.
 */
#include "engine/scene/Type.h"
#include "engine/ui/LayoutPlacing.h"

namespace kerbside {

using namespace placing;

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
    // Describe registers constraintCount as a plain field, outside the clamp in SetConstraint, so
    // the floor of 1 is applied again before dividing by it.
    const int fixed = std::max(constraintCount, 1);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    if (constraint == Constraint::fixedColumnCount) return {fixed, (count + fixed - 1) / fixed};
    if (constraint == Constraint::fixedRowCount) return {(count + fixed - 1) / fixed, fixed};
    const Vec2 inner = Inner(box.LocalRect(), padding).Size();
    if (startAxis == Axis::horizontal) {
        // A row of n cells has n - 1 gaps, hence the extra spacing: 320 wide with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3. A box that is too narrow still gets one column.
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
    // y points up, so the grid hangs from the top: a fraction of 0 keeps it left and top, 1 moves
    // it right and down.
    const Vec2 topLeft{inner.min.x + (inner.Size().x - grid.x) * align.x,
                       inner.max.y - (inner.Size().y - grid.y) * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 3 cells along the start axis, child 5 lands in column 2, row 1, or in column 1, row
        // 2 when columns fill first.
        const glm::ivec2 cell = startAxis == Axis::horizontal ? glm::ivec2(index % cells.x, index / cells.x)
                                                              : glm::ivec2(index / cells.y, index % cells.y);
        const Vec2 min{topLeft.x + cell.x * (cellSize.x + spacing.x),
                       topLeft.y - cell.y * (cellSize.y + spacing.y) - cellSize.y};
        PlaceAt(*children[i], min, cellSize, rect);
    }
}

Vec2 GridLayout::Preferred(const UiRect& box) const {
    // With neither count fixed, the answer depends on the box's present size.
    const glm::ivec2 cells = Cells(box, static_cast<int>(UiLayout::LaidOutChildren(box).size()));
    return Vec2(cells) * cellSize + Vec2(cells - 1) * spacing +
           Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace kerbside
