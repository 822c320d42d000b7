/*
 * Checks where a scrolling strip comes to rest after a drag and after calls from code, by
 * measuring how far an item's centre lies from the middle of the screen. Each test calls Make
 * first, which builds the strip with the scroller type named by its argument.
 */
#include "kits/ui/SnapScroller.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Pointing.h"
#include "engine/ui/controls/Toggle.h"

namespace kerbside {
namespace {

/// Five items 200 wide in a strip, the third centred under a window 600 wide.
class SnapScrollerTest : public PointingTest {
protected:
    // Doubled braces come out of fmt::format as single ones. The items are formatted beforehand
    // and passed as an argument, so their braces are not read again.
    void Make(std::string_view scroller) {
        std::string items;
        for (int i = 0; i < 5; ++i) {
            items += fmt::format(
                "        - {{name: Item{}, UiRect: {{}}, Image: {{}}, CanvasGroup: {{}}, Toggle: {{}}}}\n", i);
        }
        Build(fmt::format(R"(
- name: Canvas
  Canvas: {{}}
  children:
    - name: Strip
      UiRect: {{sizeDelta: [600, 200]}}
      Image: {{}}
      Mask: {{}}
      ScrollRect: {{content: ./Content, horizontal: true, vertical: false}}
      {}: {{}}
      children:
      - name: Content
        UiRect: {{sizeDelta: [1000, 200]}}
        LinearLayout: {{controlChildWidth: true, expandChildWidth: true, controlChildHeight: true, expandChildHeight: true}}
        children:
{}
)",
                          scroller, items));
    }
    // Positive when the item is right of the middle: Item3 starts at 200, one item width.
    float OffCentre(int item) { return CentreOf(fmt::format("Canvas/Strip/Content/Item{}", item)).x - 640; }
};

TEST_F(SnapScrollerTest, AFlungStripComesToRestWithAnItemCentred) {
    Make("SnapScroller");
    SnapScroller& strip = The<SnapScroller>();
    std::vector<int> snapped;
    strip.OnSnapped().AddListener(nullptr, [&](int item) { snapped.push_back(item); });
    Drag({640, 360}, {-290, 0}, 4);
    StepSeconds(3);
    ASSERT_FALSE(snapped.empty());
    // The last event tells where the strip rested, however many were raised on the way.
    const int rest = snapped.back();
    EXPECT_GT(rest, 2) << "it went on the way it was flung";
    EXPECT_NEAR(OffCentre(rest), 0, 0.5f);

    strip.ScrollTo(-1);  // wraps round to the last
    StepSeconds(2);
    EXPECT_EQ(strip.Selected(), 4);
    // No time is stepped before the check, so SnapTo has to move the strip at once, while ScrollTo
    // above is given two seconds.
    strip.SnapTo(0);
    EXPECT_NEAR(OffCentre(0), 0, 0.01f);
}

TEST_F(SnapScrollerTest, TheCentredItemGrowsTakesTapsAndIsSwitchedOn) {
    Make("MagnifyScroller");
    // Item2 is the one centred in a new strip, so the checks on it below also show that it does
    // not keep the centred state.
    The<SnapScroller>().SnapTo(1);
    Step(2);
    EXPECT_NEAR(Named("Canvas/Strip/Content/Item1").LocalScale().x, 1.25f, 0.01f);
    EXPECT_NEAR(Named("Canvas/Strip/Content/Item2").LocalScale().x, 1, 0.01f);
    EXPECT_TRUE(The<CanvasGroup>("Canvas/Strip/Content/Item1").Interactable());
    EXPECT_FALSE(The<CanvasGroup>("Canvas/Strip/Content/Item2").Interactable());
    EXPECT_TRUE(The<Toggle>("Canvas/Strip/Content/Item1").IsOn());
}

}  // namespace
}  // namespace kerbside
