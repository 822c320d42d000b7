/*
 * Scrolls a tall list by finger, wheel and code, and reads the result from the content's anchored
 * y. That y is 0 at the top of the list and 900 at its end, growing as the content moves up. The
 * tests cover the glide after a release, the give and spring back past the top, and the stop at
 * the end.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class ScrollRectTest : public PointingTest {
protected:
    void SetUp() override {
        // A list 1200 units tall behind a window 300 tall: it scrolls 900 units.
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: List
      UiRect: {sizeDelta: [400, 300]}
      Image: {}
      Mask: {}
      ScrollRect: {content: ./Content}
      children:
        - name: Content
          UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 1200]}
)");
    }
    ScrollRect& List() { return The<ScrollRect>(); }
    float Scrolled() { return List().Content()->AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, AFlungListGlidesOnSlowsAndStopsWithinItsLimits) {
    Drag(CentreOf("Canvas/List"), {0, 100}, 5);
    const float released = Scrolled();
    EXPECT_GT(released, 100) << "it glides on from the frame it is let go";
    // Large enough that the first glide step passes the slowing check.
    float previousStep = 1e9f;
    int framesGliding = 0;
    for (float last = released; framesGliding < 300; ++framesGliding) {
        Step();
        const float step = Scrolled() - last;
        last = Scrolled();
        // Leaves before the counter rises, so a count of 300 means the list was still moving.
        if (step == 0) break;
        EXPECT_GT(step, 0);
        EXPECT_LE(step, previousStep + 0.01f) << "it only slows";
        previousStep = step;
    }
    EXPECT_GT(Scrolled(), released + 100);
    EXPECT_LE(Scrolled(), 900);
    EXPECT_LT(framesGliding, 300) << "it comes to rest";
    EXPECT_EQ(List().Velocity(), Vec2(0));
}

TEST_F(ScrollRectTest, PulledPastItsTopItGivesLessThanTheDragAndSpringsBack) {
    // Stays pressed, so the pull can be measured before the list springs back: 200 units of drag
    // may show as 20 to 120.
    Drag(CentreOf("Canvas/List"), {0, -200}, 5, false);
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -200 * 0.6f);
    Send(Kind::Up, CentreOf("Canvas/List") + Vec2(0, -200));
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
    EXPECT_NEAR(List().NormalizedPosition(1), 1, 0.01f);
}

TEST_F(ScrollRectTest, TheWheelAndTheNormalizedPositionMoveIt) {
    // The wheel event carries no position, so the mouse is first moved over the list.
    Input::Inject(PointerEvent{Kind::Move, MousePointer, CentreOf("Canvas/List")});
    Input::Inject(WheelEvent{{0, -2}});
    Step();
    // A wheel step of 2 gives 80, which is 40 units for each 1.
    EXPECT_EQ(Scrolled(), 80);
    // Axis 1 is the vertical one. Its value runs against y: 1 is the top and 0 the end.
    List().SetNormalizedPosition(1, 0);
    EXPECT_NEAR(Scrolled(), 900, 0.01f);
    Input::Inject(WheelEvent{{0, -1}});
    Step(3);
    EXPECT_NEAR(Scrolled(), 900, 0.01f) << "the wheel stops at the end";
}

}  // namespace
}  // namespace kerbside
