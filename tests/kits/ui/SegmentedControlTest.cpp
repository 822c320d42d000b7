/*
 * Changes the choice in a row of three segments by taps and by code, then checks the index, label
 * colours, highlight and change events that follow. SetUp builds the row with the first segment
 * chosen and only then attaches the listener that fills heard, so the list holds what the test
 * itself brings about.
 */
#include "kits/ui/SegmentedControl.h"

#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class SegmentedControlTest : public PointingTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Tabs
      UiRect: {sizeDelta: [450, 56]}
      LinearLayout: {controlChildWidth: true, expandChildWidth: true, controlChildHeight: true, expandChildHeight: true}
      SegmentedControl: {selectedIndex: 0, textColor: [0, 0, 0, 1], selectedTextColor: [1, 1, 1, 1], highlight: ./Glow}
      children:
        - {name: Glow, UiRect: {}, LayoutElement: {ignoreLayout: true}, Image: {raycastTarget: false}}
        - {name: Cars, UiRect: {}, Image: {}, Segment: {label: ./Label}, children: [{name: Label, UiRect: {}, Text: {text: Cars}}]}
        - {name: Coins, UiRect: {}, Image: {}, Segment: {label: ./Label}, children: [{name: Label, UiRect: {}, Text: {text: Coins}}]}
        - {name: Keys, UiRect: {}, Image: {}, Segment: {label: ./Label}, children: [{name: Label, UiRect: {}, Text: {text: Keys}}]}
)");
        Control().OnValueChanged().AddListener(nullptr, [this](int index) { heard.push_back(index); });
    }
    SegmentedControl& Control() { return The<SegmentedControl>(); }

    std::vector<int> heard;
};

TEST_F(SegmentedControlTest, ATapChoosesASegmentAndTheChosenOneRaisesNothing) {
    // Glow is a child without a Segment and takes no index, so Cars is 0, Coins 1 and Keys 2. The
    // second tap lands on the chosen segment and must add nothing to heard.
    Tap("Canvas/Tabs/Keys");
    Tap("Canvas/Tabs/Keys");
    EXPECT_EQ(Control().SelectedIndex(), 2);
    EXPECT_TRUE(The<Segment>("Canvas/Tabs/Keys").IsSelected());
    EXPECT_EQ(The<Graphic>("Canvas/Tabs/Keys/Label").GetColor(), Colors::White);
    EXPECT_EQ(The<Graphic>("Canvas/Tabs/Cars/Label").GetColor(), Colors::Black);
    EXPECT_THAT(heard, testing::ElementsAre(2));
    // Read before the one-second step, while the highlight must still be more than 1 short of
    // Keys. Afterwards the corners have to match exactly.
    const Vec2 gliding = CentreOf("Canvas/Tabs/Glow");
    EXPECT_LT(gliding.x, CentreOf("Canvas/Tabs/Keys").x - 1) << "the highlight glides";
    StepSeconds(1);
    EXPECT_EQ(The<UiRect>("Canvas/Tabs/Glow").ScreenCorners(), The<UiRect>("Canvas/Tabs/Keys").ScreenCorners());
}

TEST_F(SegmentedControlTest, SwitchingOffLeavesNoneAndCodeRaisesOnChangeOnly) {
    Control().SetAllowsSwitchingOff(true);
    // Cars is chosen from the start, so this tap switches it off and raises -1.
    Tap("Canvas/Tabs/Cars");
    EXPECT_EQ(Control().SelectedIndex(), -1);
    Control().SetSelectedIndex(1);
    Control().SetSelectedIndex(1);
    // The last index is 2, so 5 is out of range and, like the repeated 1, must raise nothing.
    Control().SetSelectedIndex(5);
    EXPECT_EQ(The<Segment>("Canvas/Tabs/Coins").Index(), 1);
    EXPECT_THAT(heard, testing::ElementsAre(-1, 1));
}

}  // namespace
}  // namespace kerbside
