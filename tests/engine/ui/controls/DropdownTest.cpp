/*
 * Opens a dropdown by tapping, picks from it or taps elsewhere, and checks the value, the caption
 * and the notifications. The fixture records each reported value, so a test can tell a change from
 * a call that changed nothing. While open, the list is found directly under the canvas and not
 * under the dropdown.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class DropdownTest : public PointingTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Language
      UiRect: {anchoredPosition: [0, 150], sizeDelta: [300, 56]}
      Image: {}
      Dropdown: {options: [English, Русский, العربية], value: 0, caption: ./Caption, list: ./List, item: ./List/Item}
      children:
        - {name: Caption, UiRect: {sizeDelta: [280, 40]}, Text: {}}
        - name: List
          UiRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 1], sizeDelta: [0, 168]}
          Image: {}
          LinearLayout: {vertical: true, controlChildWidth: true, expandChildWidth: true, controlChildHeight: true}
          children:
            - name: Item
              UiRect: {sizeDelta: [300, 56]}
              LayoutElement: {preferredSize: [-1, 56]}
              Image: {}
              Toggle: {}
              children: [{name: Label, UiRect: {sizeDelta: [280, 40]}, Text: {}}]
    - name: Elsewhere
      UiRect: {anchoredPosition: [0, -300], sizeDelta: [100, 50]}
      Image: {}
)");
        The<Dropdown>().OnValueChanged().AddListener(nullptr, [this](int value) { heard.push_back(value); });
    }
    std::string Caption() { return The<Text>("Canvas/Language/Caption").GetText(); }

    std::vector<int> heard;
};

TEST_F(DropdownTest, ATapOpensTheListOverEverythingAndAPickClosesIt) {
    EXPECT_EQ(Caption(), "English");
    Tap("Canvas/Language");
    ASSERT_TRUE(The<Dropdown>().IsShown());
    // Items are numbered from 0 like the options, so Item 1 is the second language.
    EXPECT_EQ(Named("Canvas/List/Item 1/Label").Get<Text>()->GetText(), "Русский");
    Tap("Canvas/List/Item 1");
    EXPECT_FALSE(The<Dropdown>().IsShown());
    EXPECT_EQ(The<Dropdown>().Value(), 1);
    EXPECT_EQ(Caption(), "Русский");
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

TEST_F(DropdownTest, ATapOutsideClosesItWithNoChange) {
    Tap("Canvas/Language");
    Tap("Canvas/Elsewhere");
    Step();
    EXPECT_FALSE(The<Dropdown>().IsShown());
    EXPECT_FALSE(Object::Find("Canvas/List")) << "the open list went";
    The<Dropdown>().SetValue(2);
    // The last valid index is 2, so 7 leaves the caption on the third option. The value does not
    // change, and the listener hears 2 only once.
    The<Dropdown>().SetValue(7);
    EXPECT_EQ(Caption(), "العربية");
    EXPECT_THAT(heard, testing::ElementsAre(2));
}

TEST_F(DropdownTest, NearTheBottomTheListOpensAbove) {
    // The opener is 56 high and centred at -320, so it ends at -348. The bottom of a 720 high
    // canvas is at -360, which leaves 12 for a list that needs 168.
    The<UiRect>("Canvas/Language").SetAnchoredPosition({400, -320});
    Tap("Canvas/Language");
    const std::array<Vec2, 4> list = The<UiRect>("Canvas/List").ScreenCorners();
    const std::array<Vec2, 4> opener = The<UiRect>("Canvas/Language").ScreenCorners();
    // Corner 0 is at the bottom and corner 2 at the top, so this compares the list's lower edge
    // with the opener's upper one.
    EXPECT_GE(list[0].y, opener[2].y);
    EXPECT_LE(list[2].y, 720);
    Tap("Canvas/List/Item 2");
    EXPECT_EQ(The<Dropdown>().Value(), 2);
}

}  // namespace
}  // namespace kerbside
