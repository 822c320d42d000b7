/*
 * Places children in a 400 x 300 box under linear and grid layouts and fitters, and compares the
 * resulting boxes with worked-out ones. Holder builds the scene from a layout and a list of
 * children, and Placed reads a child's box back from its screen corners. The tests change settings
 * and read again without stepping a frame, so they also rely on layout being brought up to date on
 * demand.
 */
#include "UiTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace kerbside {
namespace {

class LayoutTest : public UiTest {
protected:
    /// A 400 x 300 box at the centre of an 800 x 600 screen, holding the given children under the given layout.
    void Holder(std::string_view layout, std::string_view children) {
        // A canvas of constant pixel size on this screen puts the box at x from 200 to 600 and y
        // from 150 to 450, which is what Placed counts on.
        Screen::Resize(800, 600);
        Build(fmt::format(R"(
- name: Canvas
  Canvas: {{scaleMode: constantPixelSize}}
  children:
    - name: Box
      UiRect: {{sizeDelta: [400, 300]}}
      {}
      children: {}
)",
                          layout, children));
    }
    /// The child's box in the holder's space: x from the left, y from the top.
    Rect Placed(std::string_view name) {
        const auto corners = The<UiRect>(fmt::format("Canvas/Box/{}", name)).ScreenCorners();
        // Screen y grows upwards and the expected boxes count down from the top, so y is
        // subtracted and the corners swap roles: a top edge at 443 gives min.y = 450 - 443 = 7.
        const Vec2 topLeft{200, 450};
        return {{corners[0].x - topLeft.x, topLeft.y - corners[2].y},
                {corners[2].x - topLeft.x, topLeft.y - corners[0].y}};
    }
};

// The items start on a new line and are indented deeper than the "children:" key in Holder's text;
// with less indentation they would no longer belong to it.
constexpr std::string_view ThreeBoxes = R"(
        - {name: A, UiRect: {sizeDelta: [50, 20]}}
        - {name: B, UiRect: {sizeDelta: [60, 30]}}
        - {name: C, UiRect: {sizeDelta: [70, 40]}})";

constexpr std::string_view FlexibleB = R"(
        - {name: A, UiRect: {sizeDelta: [50, 20]}}
        - {name: B, UiRect: {sizeDelta: [60, 30]}, LayoutElement: {flexibleSize: [1, -1]}}
        - {name: C, UiRect: {sizeDelta: [70, 40]}})";

TEST_F(LayoutTest, LinearLayoutsStackWithPaddingSpacingAndAlignment) {
    struct Case {
        std::string_view layout;
        Rect a, b, c;  ///< min is the top left
        // Applies to the cases that end after their three boxes; the last case names its own
        // children.
        std::string_view children = ThreeBoxes;
    };
    // The children are 50, 60 and 70 wide. Centred with a spacing of 10 they take 200 of the 400,
    // so A starts at 100. Expanded with a spacing of 20, 400 - 180 - 40 leaves 180, or 60 each,
    // and A becomes 110 wide. Reversed, C comes first at the top and A last. In the flexible case
    // B grows by 400 - 180 = 220 to 280.
    const Case cases[] = {
        {"LinearLayout: {spacing: 10, padding: {left: 5, top: 7}}",
         {{5, 7}, {55, 27}},
         {{65, 7}, {125, 37}},
         {{135, 7}, {205, 47}}},
        {"LinearLayout: {vertical: true, spacing: 10, childAlignment: upperRight}",
         {{350, 0}, {400, 20}},
         {{340, 30}, {400, 60}},
         {{330, 70}, {400, 110}}},
        {"LinearLayout: {spacing: 10, childAlignment: middleCenter}",
         {{100, 140}, {150, 160}},
         {{160, 135}, {220, 165}},
         {{230, 130}, {300, 170}}},
        // Controlled and expanded, each child takes an equal share of the room beyond the preferred sizes: 60.
        {"LinearLayout: {spacing: 20, controlChildWidth: true, controlChildHeight: true}",
         {{0, 0}, {110, 300}},
         {{130, 0}, {250, 300}},
         {{270, 0}, {400, 300}}},
        {"LinearLayout: {vertical: true, reverse: true, controlChildWidth: true, expandChildHeight: false}",
         {{0, 70}, {400, 90}},
         {{0, 40}, {400, 70}},
         {{0, 0}, {400, 40}}},
        // B claims all the spare room, so C goes to the far end.
        {"LinearLayout: {controlChildWidth: true, expandChildWidth: false}",
         {{0, 0}, {50, 20}},
         {{50, 0}, {330, 30}},
         {{330, 0}, {400, 40}},
         FlexibleB},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.layout);
        Holder(test.layout, test.children);
        EXPECT_EQ(Placed("A"), test.a);
        EXPECT_EQ(Placed("B"), test.b);
        EXPECT_EQ(Placed("C"), test.c);
    }
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
    Holder(
        "GridLayout: {cellSize: [100, 50], spacing: [10, 5], constraint: fixedColumnCount, constraintCount: 2, "
        "padding: {left: 10, top: 10}}",
        ThreeBoxes);
    EXPECT_EQ(Placed("A"), (Rect{{10, 10}, {110, 60}}));
    // One cell and one gap further right: 10 + 100 + 10 = 120. C wraps to the second row at 10 +
    // 50 + 5 = 65.
    EXPECT_EQ(Placed("B"), (Rect{{120, 10}, {220, 60}}));
    EXPECT_EQ(Placed("C"), (Rect{{10, 65}, {110, 115}}));
    const GridLayout& grid = The<GridLayout>("Canvas/Box");
    // Padding plus two columns and two rows with a gap between: 100 + 10 + 100 across, 50 + 5 + 50
    // down.
    EXPECT_EQ(grid.Preferred(The<UiRect>("Canvas/Box")), Vec2(10 + 210, 10 + 105));

    The<GridLayout>("Canvas/Box").SetConstraint(GridLayout::Constraint::flexible);
    // Three cells and two gaps need 320 of the 390 left by the padding, and a fourth would need
    // 430. C starts at 10 + 2 * 110 = 230.
    EXPECT_EQ(Placed("C"), (Rect{{230, 10}, {330, 60}})) << "three fit in a row of 400";
}

TEST_F(LayoutTest, FittersSizeBoxesToTextAndToTheirLayouts) {
    Holder(
        "LinearLayout: {vertical: true, controlChildWidth: true, controlChildHeight: true, expandChildHeight: false}",
        R"(
        - name: Title
          Text: {text: "A heading", fontSize: 30}
        - name: Body
          Text: {text: "Several words of body text that will need more than one line here", fontSize: 24}
        - name: Tag
          UiRect: {anchorMin: [0, 0], anchorMax: [0, 0]}
          LayoutElement: {ignoreLayout: true}
          ContentSizeFitter: {horizontalFit: preferred, verticalFit: preferred}
          Text: {text: "New", fontSize: 20, wrap: false})");
    const Text& body = The<Text>("Canvas/Box/Body");
    EXPECT_GE(body.LineCount(), 2);
    EXPECT_FALSE(body.Layout().overflows);
    // Without spacing or expanded heights the body starts exactly where the title ends. The tag
    // ignores the layout and so takes no room between them.
    EXPECT_EQ(Placed("Body").min.y, Placed("Title").max.y);
    EXPECT_NEAR(Placed("Body").Size().y, body.Layout().extent.y, 1);

    const Text& tag = The<Text>("Canvas/Box/Tag");
    EXPECT_EQ(tag.Box().Size(), tag.PreferredSize());
    EXPECT_GT(tag.Box().Size().x, 20);
    The<Text>("Canvas/Box/Tag").SetText("Newer");
    EXPECT_GT(tag.Box().Size().x, tag.Layout().extent.x - 1) << "a change lays the box out again on demand";
}

}  // namespace
}  // namespace kerbside
