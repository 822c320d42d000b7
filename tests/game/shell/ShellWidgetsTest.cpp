/*
 * Checks three widgets that move over several frames: a number counting up, an image fill and a
 * list scrolling to an element. The tests start the movement, run frames and compare the end
 * value, for the number and the fill also values on the way.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/shell/ListScrollers.h"
#include "game/shell/ShellWidgets.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ShellWidgetsTest : public SceneTest {};

TEST_F(ShellWidgetsTest, ACountUpStepsBy35AndEndsOnTheNumber) {
    struct Case {
        std::string text;
        std::vector<std::string> shown;
    };
    for (const Case& each : {Case{"100", {"35", "70", "105", "100"}}, Case{"0", {"35", "00"}}}) {
        // The object is built inactive because counting starts when it is activated. By then the
        // test has the text in hand and can note the first value.
        Build(fmt::format("- {{name: Count, active: false, UiRect: {{}}, Text: {{text: '{}'}}, NumberLerp: {{}}}}",
                          each.text));
        Text& text = The<Text>("Count");
        Named("Count").SetActive(true);
        std::vector<std::string> shown{text.GetText()};
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            // Only changes are noted, so frames that repeat a text do not count. A target of 100
            // runs through 35, 70 and 105 and is then set back to 100; a target of 0 still shows
            // 35 before 00.
            if (text.GetText() != shown.back()) shown.push_back(text.GetText());
        }
        EXPECT_EQ(shown, each.shown) << each.text;
    }
}

TEST_F(ShellWidgetsTest, AnAnimatedFillEndsOnItsTargetWithThePercentRoundedUp) {
    Build(R"(
- {name: Label, UiRect: {}, Text: {}}
- {name: Fill, UiRect: {}, Image: {type: filled}, ImageFillAnimate: {displayText: /Label, cooldownSpeed: 2}}
)");
    ImageFillAnimate& fill = The<ImageFillAnimate>("Fill");
    fill.TargetValue = 0.456f;
    fill.StartCoolDown();
    Step(5);
    EXPECT_GT(The<Image>("Fill").FillAmount(), 0);
    EXPECT_LT(The<Image>("Fill").FillAmount(), 0.456f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(The<Image>("Fill").FillAmount(), 0.456f);
    // 0.456 is 45.6 percent, which becomes 46 in the label, while the fill itself keeps the exact
    // target.
    EXPECT_EQ(The<Text>("Label").GetText(), "46%");
    fill.StartCoolDown();
    Step(2);
    EXPECT_FLOAT_EQ(The<Image>("Fill").FillAmount(), 0.456f) << "a second start ends at once";
}

TEST_F(ShellWidgetsTest, AListEasesToItsElementStopsThereAndIgnoresAnIndexOutsideIt) {
    Build(R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720]}
  children:
    - name: List
      UiRect: {sizeDelta: [400, 100]}
      ScrollRect: {content: ./Content, horizontal: true, vertical: false}
      ScrollRectSnapElement: {snapFactor: 1}
      children:
        - name: Content
          UiRect: {sizeDelta: [1200, 100]}
          children:
            - {name: A, UiRect: {anchoredPosition: [0, 0], sizeDelta: [200, 100]}}
            - {name: B, UiRect: {anchoredPosition: [300, 0], sizeDelta: [200, 100]}}
)");
    ScrollRectSnapElement& list = The<ScrollRectSnapElement>("Canvas/List");
    UiRect& content = The<UiRect>("Canvas/List/Content");
    // SetcurrentIndex picks the element, and SetCanMove lets the list travel to it. The list
    // clears that flag on arrival, so it has to be set again for the next move.
    list.SetcurrentIndex(1);
    list.SetCanMove(true);
    StepSeconds(5);
    EXPECT_NEAR(content.AnchoredPosition().x, -100, 0.05f);
    EXPECT_FALSE(list.CanMove()) << "it stops once it has arrived";

    // The content has two elements, 0 and 1, so 7 must leave it at -100.
    list.SetcurrentIndex(7);
    list.SetCanMove(true);
    StepSeconds(1);
    EXPECT_NEAR(content.AnchoredPosition().x, -100, 0.05f);
}

}  // namespace
}  // namespace kerbside
