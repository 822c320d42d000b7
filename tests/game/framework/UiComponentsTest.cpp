/*
 * Runs the small UI helper components on scenes written as text and reads back what they changed:
 * colours, font sizes, scroll position, opened links and drawn pixels. Pointer events are sent
 * through the pointing fixture, while some components are called directly after the test has
 * altered the screen or their settings. State polled by a component, such as a button's
 * interactable flag, is given a step to take effect before it is checked.
 */
#include "engine/platform/Links.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Pointing.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/framework/ui/ButtonComponents.h"
#include "game/framework/ui/GradientText.h"
#include "game/framework/ui/ScrollRectEnsureVisible.h"
#include "game/framework/ui/SyncState.h"
#include "game/framework/ui/TextSizing.h"
#include "game/framework/ui/UIHelper.h"

namespace kerbside {
namespace {

class UiComponentsTest : public PointingTest {};

TEST_F(UiComponentsTest, ColoursFollowTheButtonsState) {
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Go
      UiRect: {sizeDelta: [200, 64]}
      Image: {color: [0, 0, 1, 1]}
      Button: {transition: none}
      SyncStateImageColors: {Images: [.], DisabledColor: [0.5, 0.5, 0.5, 1], HighlightedColor: [0, 1, 0, 1],
                             PressedColor: [1, 0, 0, 1]}
      SyncStateTextColors: {DisabledTextColor: [0.2, 0.2, 0.2, 1]}
      children:
        - {name: Label, UiRect: {}, Text: {text: Go, color: [1, 1, 1, 1], raycastTarget: false}}
)");
    const Image& face = The<Image>("Canvas/Go");
    Button& button = The<Button>("Canvas/Go");
    SyncStateImageColors& sync = The<SyncStateImageColors>("Canvas/Go");
    const Vec2 centre = CentreOf("Canvas/Go");
    // No normal colour is configured, so the image's own blue serves as one and must come back
    // later.
    EXPECT_EQ(face.GetColor(), Color(0, 0, 1, 1));

    Step();  // laid out
    Send(Kind::Move, centre, MousePointer);
    EXPECT_EQ(face.GetColor(), Color(0, 1, 0, 1));
    Send(Kind::Down, centre, MousePointer);
    EXPECT_EQ(face.GetColor(), Color(1, 0, 0, 1));
    button.SetInteractable(false);
    Step();
    EXPECT_EQ(face.GetColor(), Color(0.5f, 0.5f, 0.5f, 1));  // disabled wins over pressed
    // The release and the move away both happen while the button is disabled. They still have to
    // be noticed, or enabling it again would bring back the pressed or highlighted colour.
    Send(Kind::Up, centre, MousePointer);
    Send(Kind::Move, centre + Vec2(400, 0), MousePointer);
    button.SetInteractable(true);
    Step();
    EXPECT_EQ(face.GetColor(), Color(0, 0, 1, 1));  // back to normal with no pointer event
    sync.OnSelect();
    EXPECT_EQ(face.GetColor(), Color(0, 1, 0, 1));  // selected and not under the pointer

    // SyncStateTextColors lists no texts, yet the label on the child object must take the disabled
    // colour.
    button.SetInteractable(false);
    Step();
    EXPECT_EQ(The<Text>("Canvas/Go/Label").GetColor(), Color(0.2f, 0.2f, 0.2f, 1));
}

TEST_F(UiComponentsTest, MatchedTextsTakeTheSmallestFitEvenOnASmallCanvas) {
    Build(R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - {name: Short, UiRect: {sizeDelta: [300, 60]}, Text: {text: Go, wrap: false}}
    - {name: Long, UiRect: {sizeDelta: [300, 60]}, Text: {text: Parallel parking practice, wrap: false}}
    - {name: Middle, UiRect: {sizeDelta: [300, 60]}, Text: {text: Garage doors, wrap: false}}
    - name: Matcher
      MatchTextSizes: {Run: OnStart, MinSize: 12, MaxSize: 40, TextComponents: [../Short, ../Long, ../Middle]}
)");
    // With match at 1 the height decides the scale: 360 / 720 = 0.5. The matcher is set to run on
    // start, so after this resize it is called by hand.
    Screen::Resize(640, 360);  // a canvas scale of one half
    The<MatchTextSizes>("Canvas/Matcher").RecalculateTextSizes();
    // A size strictly between the limits shows that the longest text's fit set it, not MinSize or
    // MaxSize. The shorter texts must then take that same size.
    const int size = The<Text>("Canvas/Long").FontSize();
    EXPECT_GT(size, 12);
    EXPECT_LT(size, 40);
    for (const char* name : {"Canvas/Short", "Canvas/Middle"}) EXPECT_EQ(The<Text>(name).FontSize(), size);
    // Best fit has to be off afterwards, otherwise a text could choose a size of its own again.
    EXPECT_FALSE(The<Text>("Canvas/Long").BestFit());
}

TEST_F(UiComponentsTest, ScreenTextKeepsItsPhysicalSize) {
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Hint, UiRect: {}, Text: {fontSize: 20}, ScaleTextBasedOnScreenSize: {MinSize: 10, MaxSize: 40}}
)");
    ScaleTextBasedOnScreenSize& scaler = The<ScaleTextBasedOnScreenSize>("Canvas/Hint");
    // At 440 dpi the font grows from 20 to 25, and a maximum of 22 cuts that back to 22. A dpi of
    // 0 also gives 22, but there the maximum is 40, so the limit is not what produces it.
    const struct {
        float dpi;
        int maxSize, size;
    } cases[] = {{440, 40, 25}, {440, 22, 22}, {0, 40, 22}};
    Screen::Resize(1920, 1080);
    for (const auto& c : cases) {
        // Overrides the density of the device, so the expected sizes do not depend on where the
        // test runs.
        scaler.ScreenDpiEditForTesting = c.dpi;
        scaler.MaxSize = c.maxSize;
        scaler.SetTextSize();
        EXPECT_EQ(The<Text>("Canvas/Hint").FontSize(), c.size) << c.dpi << " " << c.maxSize;
    }
}

TEST_F(UiComponentsTest, CentresAnItemAndLeavesAFittingAxisAlone) {
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: List
      UiRect: {sizeDelta: [400, 300]}
      ScrollRect: {content: ./Content, horizontal: true, vertical: true, movement: clamped}
      ScrollRectEnsureVisible: {Time: 0}
      children:
        - name: Content
          UiRect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [400, 1000]}
          children:
            - {name: Item, UiRect: {anchorMin: [0, 1], anchorMax: [0, 1], anchoredPosition: [200, -500],
               sizeDelta: [100, 100]}}
)");
    ScrollRectEnsureVisible& scroller = The<ScrollRectEnsureVisible>("Canvas/List");
    // The content is 1000 high in a view of 300, so it can scroll by 700. Centring an item 500
    // below the top needs an offset of 500 - 150 = 350, which is 0.5 of that range. Content and
    // view are both 400 wide, so the horizontal range is zero, and dividing by it would give NaN.
    scroller.CenterOnItem(The<UiRect>("Canvas/List/Content/Item"));
    const Vec2 position = scroller.GetScrollPosition();
    EXPECT_FALSE(std::isnan(position.x));
    EXPECT_NEAR(position.y, 0.5f, 1e-3f);
    // Corners 0 and 2 are opposite, so their midpoint is the item's centre on the screen.
    const std::array<Vec2, 4> item = The<UiRect>("Canvas/List/Content/Item").ScreenCorners();
    EXPECT_NEAR(((item[0] + item[2]) * 0.5f).y, CentreOf("Canvas/List").y, 0.5f);
}

TEST_F(UiComponentsTest, StockButtonsAndNamedChildSetters) {
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Store, UiRect: {sizeDelta: [200, 64]}, Image: {}, Button: {},
       OnButtonClickLoadUrl: {AndroidUrl: "https://example.org/kerbside", DesktopUrl: "https://example.org/other"}}
    - name: Panel
      children:
        - {name: Title, active: false, UiRect: {}, Text: {text: Old}}
)");
    Tap("Canvas/Store");
    // Both addresses are configured, and the Android one is the one expected to open here.
    EXPECT_THAT(Links::Opened(), testing::ElementsAre("https://example.org/kerbside"));

    const Object& panel = Named("Canvas/Panel");
    // Title is inactive, so it is found when the last argument asks for inactive children too. A
    // name that does not exist gives false either way.
    EXPECT_FALSE(UIHelper::SetTextOnChildGameObject(panel, "Title", "New"));
    EXPECT_TRUE(UIHelper::SetTextOnChildGameObject(panel, "Title", "New", true));
    EXPECT_FALSE(UIHelper::SetTextOnChildGameObject(panel, "Subtitle", "New", true));
    EXPECT_EQ(The<Text>("Canvas/Panel/Title").GetText(), "New");
}

TEST_F(UiComponentsTest, AGradientRunsFromTheBottomColourToTheTopColourOverWhatItsObjectDraws) {
    Build(R"(
- name: Screen
  Canvas: {referenceResolution: [200, 100]}
  children:
    - name: Fill
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {color: "#FF0000"}
      GradientText: {TopColor: "#FFFFFF", BottomColor: "#000000"}
)");
    Step(1, Drawing::Draw);
    const Picture picture = Draw(200, 100);
    // Rows count upwards here: y = 98 is near the top edge and y = 1 near the bottom. Pure red has
    // no green, so the green values show that the gradient replaced the image's colour.
    const Color top = At(picture, {100, 98}), middle = At(picture, {100, 50}), bottom = At(picture, {100, 1});
    EXPECT_GT(top.g, 0.9f) << "white at the top, not the image's red";
    EXPECT_NEAR(middle.g, 0.5f, 0.1f);
    EXPECT_LT(bottom.r, 0.1f);
}

}  // namespace
}  // namespace kerbside
