/*
 * Turns the interface from left to right into right to left and checks what follows: where boxes,
 * rows and captions go, which arrow glyph is shown, and how sliders and scroll views read
 * positions. The direction is set through UiLayout and shared by the whole program, so the fixture
 * puts it back after each test. Screens of 1280 x 720 match the reference resolution, which makes
 * one canvas unit one pixel.
 */
#include "UiTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"

namespace kerbside {
namespace {

// This string shares its name with the type used in Screen::Resize. The two don't clash, because a
// name in front of :: is looked up among types and namespaces and skips variables.
constexpr std::string_view Screen = R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - name: Back
      UiRect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [20, -20], sizeDelta: [100, 50]}
      Text: {text: "<icon=arrow_back>", fontSize: 32}
    - name: Caption
      UiRect: {anchorMin: [0, 0], anchorMax: [0.5, 0.2], sizeDelta: [0, 0]}
      Text: {text: "Hello", fontSize: 24, alignment: middleLeft, wrap: false}
    - name: Row
      UiRect: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [300, 100]}
      LinearLayout: {controlChildWidth: true, expandChildWidth: true, controlChildHeight: true, expandChildHeight: true}
      children:
        - {name: First, UiRect: {}}
        - {name: Second, UiRect: {}}
    - name: Pedals
      FixedDirection: {}
      UiRect: {anchorMin: [0, 0], anchorMax: [0.25, 0.25], sizeDelta: [0, 0]}
      children:
        - name: Go
          UiRect: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], sizeDelta: [50, 50]}
          Text: {text: "<icon=arrow_back>", fontSize: 32}
    - name: Slider
      UiRect: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, -200], sizeDelta: [400, 40]}
      Slider: {fill: ./Fill}
      children:
        - {name: Fill, UiRect: {sizeDelta: [0, 0]}}
)";

class RightToLeftTest : public UiTest {
protected:
    // Compares arrows by glyph number, which tells whether another shape was chosen without
    // drawing anything.
    std::vector<unsigned> Glyphs(std::string_view path) {
        std::vector<unsigned> glyphs;
        for (const PlacedGlyph& glyph : The<Text>(path).Layout().glyphs) glyphs.push_back(glyph.glyph);
        return glyphs;
    }
    // Runs even when a failed ASSERT leaves a test early, so a mirrored layout can't leak into the
    // next test.
    ~RightToLeftTest() override { UiLayout::SetRightToLeft(false); }

    Vec2 Low(std::string_view path) { return The<UiRect>(path).ScreenCorners()[0]; }
    Vec2 High(std::string_view path) { return The<UiRect>(path).ScreenCorners()[2]; }
    float FirstInk() {
        const TextLayout& layout = The<Text>("Canvas/Caption").Layout();
        // Where the first line starts within its text box; at() throws if the text has no line.
        return layout.lines.at(0).left;
    }
};

TEST_F(RightToLeftTest, BoxesRowsAndTextsTurnAroundAndAFixedBoxKeepsItsInside) {
    Build(Screen);
    Screen::Resize(1280, 720);
    // Has to be read before the turn, as the later check measures how far the text has moved from
    // here.
    const float captionLeft = FirstInk();
    EXPECT_NEAR(Low("Canvas/Back").x, 20, 0.01f);
    EXPECT_LT(Low("Canvas/Row/First").x, Low("Canvas/Row/Second").x);

    UiLayout::SetRightToLeft(true);
    // The corner box goes to the other corner, at the same distance in.
    EXPECT_NEAR(High("Canvas/Back").x, 1260, 0.01f);
    EXPECT_NEAR(High("Canvas/Back").y, 700, 0.01f);
    EXPECT_GT(Low("Canvas/Row/First").x, Low("Canvas/Row/Second").x);
    EXPECT_TRUE(The<UiRect>("Canvas/Caption").Mirrored());
    EXPECT_GT(FirstInk(), captionLeft + 100) << "a start-aligned caption ends at the right";
    // The fixed box takes its mirrored place, and its contents stay as written inside it.
    EXPECT_NEAR(Low("Canvas/Pedals").x, 960, 0.01f);
    EXPECT_NEAR(High("Canvas/Pedals/Go").x, 1280, 0.01f);
    EXPECT_FALSE(The<UiRect>("Canvas/Pedals").Mirrored());

    UiLayout::SetRightToLeft(false);
    EXPECT_NEAR(Low("Canvas/Back").x, 20, 0.01f);
}

TEST_F(RightToLeftTest, AWayBackArrowPointsRightInAMirroredBoxButNotInAFixedOne) {
    Build(Screen);
    const std::vector<unsigned> back = Glyphs("Canvas/Back");
    // Two empty lists would compare equal and make the checks for an unchanged arrow pass with
    // nothing shown.
    ASSERT_FALSE(back.empty());

    UiLayout::SetRightToLeft(true);
    EXPECT_NE(Glyphs("Canvas/Back"), back);
    EXPECT_EQ(Glyphs("Canvas/Pedals/Go"), back) << "a driving control's arrow turned with the reading";
    The<Text>("Canvas/Back").SetText("<icon=arrow_forward>");
    // Mirrored, the forward arrow shows the very glyph that the back arrow has when reading left
    // to right.
    EXPECT_EQ(Glyphs("Canvas/Back"), back);

    UiLayout::SetRightToLeft(false);
    The<Text>("Canvas/Back").SetText("<icon=arrow_back>");
    EXPECT_EQ(Glyphs("Canvas/Back"), back);
}

TEST_F(RightToLeftTest, AMirroredSliderFillsFromTheRightAndTakesPressesThatWay) {
    Build(Screen);
    Screen::Resize(1280, 720);
    UiLayout::SetRightToLeft(true);
    Slider& slider = The<Slider>("Canvas/Slider");
    slider.SetValue(0.25f);
    // The slider is 400 wide around x = 640, so it runs from 440 to 840, and a quarter of it is
    // 100 pixels from the right end.
    EXPECT_NEAR(Low("Canvas/Slider/Fill").x, 840 - 100, 0.5f);
    EXPECT_NEAR(High("Canvas/Slider/Fill").x, 840, 0.5f);
    // A press a quarter of the way in from the right end reads as a quarter.
    PointerData press;
    // y is 360 - 200 = 160, the slider's middle. Counted from the left, this x would be 300 of
    // 400, or 0.75.
    press.position = {840 - 100, 160};
    slider.OnPointerDown(press);
    EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
}

TEST_F(RightToLeftTest, AMirroredScrollViewMovesItsContentTheWayItIsAsked) {
    Build(R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - name: View
      UiRect: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [200, 50]}
      ScrollRect: {content: ./Content, horizontal: true, vertical: false, movement: clamped}
      children:
        - {name: Content, UiRect: {anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0, 0.5], sizeDelta: [600, 0]}}
)");
    Screen::Resize(1280, 720);
    UiLayout::SetRightToLeft(true);
    ScrollRect& view = The<ScrollRect>("Canvas/View");
    // The content is 600 wide in a view of 200, which leaves 400 units of travel. Both ends and a
    // point between must survive the way there and back.
    for (const float wanted : {0.f, 0.25f, 1.f}) {
        view.SetNormalizedPosition(0, wanted);
        EXPECT_NEAR(view.NormalizedPosition(0), wanted, 1e-3f);
    }
    // A nudge to the right shows more of the content's left side, whichever way the page reads.
    const float before = view.NormalizedPosition(0);
    view.SetContentOffset(view.ContentOffset() + Vec2(50, 0));
    EXPECT_LT(view.NormalizedPosition(0), before);
}

}  // namespace
}  // namespace kerbside
