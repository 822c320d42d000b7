/*
 * Drives presses, moves and lifts through injected input and checks which components hear them.
 * The handlers write to their own logs, and the tests read those logs once the frames have run.
 * Wheel sits above its Rim image, so the hit lands on a child, while Pedal carries image and
 * handler on one object. The last test replaces the C++ handlers with events wired in the scene
 * text.
 */
#include "engine/ui/controls/PointerRouter.h"

#include "engine/scene/Component.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

/// Like a steering wheel: it hears its own press, drag and release, and nothing else.
class Wheel : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    std::vector<std::string> heard;
    Vec2 dragged{0};

    void OnPointerDown(PointerData&) override { heard.emplace_back("down"); }
    void OnPointerUp(PointerData&) override { heard.emplace_back("up"); }
    void OnBeginDrag(PointerData&) override { heard.emplace_back("begin"); }
    // Sums the movement instead of logging it, so heard stays the same length however many frames
    // a drag lasts.
    void OnDrag(PointerData& pointer) override { dragged += pointer.delta; }
    void OnEndDrag(PointerData&) override { heard.emplace_back("end"); }
};

class Hover : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    // Entries minus exits: 1 while one finger is over the object, back to 0 when they balance.
    int inside = 0;
    void OnPointerEnter(PointerData&) override { ++inside; }
    void OnPointerExit(PointerData&) override { --inside; }
};

class PointerRouterTest : public PointingTest {
protected:
    void SetUp() override {
        // Comes before Build, whose scene text names both types.
        Types().Add<Wheel, Hover>();
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Wheel
      UiRect: {anchoredPosition: [-300, 0], sizeDelta: [200, 200]}
      Wheel: {}
      Hover: {}
      children:
        - {name: Rim, UiRect: {sizeDelta: [200, 200]}, Image: {}}
    - name: Pedal
      UiRect: {anchoredPosition: [300, 0], sizeDelta: [100, 160]}
      Image: {}
      Wheel: {}
)");
    }
};

TEST_F(PointerRouterTest, AHandlerAboveTheHitHearsThePressAndKeepsItsDragOffItsBox) {
    // Ten steps of 40 units end 100 right of the canvas centre. That is past the wheel's edge at
    // -200 and short of the pedal's at 250, so the finger lifts over neither.
    Drag(CentreOf("Canvas/Wheel"), {400, 0});
    const Wheel& wheel = The<Wheel>("Canvas/Wheel");
    EXPECT_THAT(wheel.heard, testing::ElementsAre("down", "begin", "up", "end"));
    EXPECT_EQ(wheel.dragged, Vec2(400, 0)) << "the first step is past the threshold, and the drag takes all of it";
    EXPECT_THAT(The<Wheel>("Canvas/Pedal").heard, testing::IsEmpty());
    EXPECT_EQ(The<Hover>().inside, 0) << "a finger that lifts leaves";
}

TEST_F(PointerRouterTest, TwoFingersHoldTwoControlsAtOnce) {
    Send(Kind::Down, CentreOf("Canvas/Wheel"), 1);
    Send(Kind::Down, CentreOf("Canvas/Pedal"), 2);
    EXPECT_EQ(The<Hover>().inside, 1);
    Send(Kind::Up, CentreOf("Canvas/Pedal"), 2);
    EXPECT_THAT(The<Wheel>("Canvas/Wheel").heard, testing::ElementsAre("down"));
    EXPECT_THAT(The<Wheel>("Canvas/Pedal").heard, testing::ElementsAre("down", "up"));
    // The corner lies outside both controls, and the Canvas itself has no image to hit.
    EXPECT_EQ(PointerRouter::ObjectAt({5, 5}), nullptr);
}

/// Counts what a pedal's scene wiring sends it.
class Pedal : public Component {
public:
    // Registers the method under the name that the scene's "call: Pedal.Press" refers to.
    static void Describe(Type<Pedal>& type) { type.Method("Press", &Pedal::Press); }
    void Press(float amount) { pressed.push_back(amount); }
    std::vector<float> pressed;
};

TEST_F(PointerRouterTest, APointerTriggerRaisesItsWiredEventsWhileHeldByAFinger) {
    Types().Add<Pedal>();
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Accelerator
      UiRect: {sizeDelta: [120, 200]}
      Image: {}
      Pedal: {}
      PointerTrigger:
        onPointerDown: [{call: Pedal.Press, with: 1}]
        onPointerUp: [{call: Pedal.Press, with: 0}]
)");
    Send(Kind::Down, CentreOf("Canvas/Accelerator"), 3);
    // Ten idle frames with the finger held down must not add a second call.
    Step(10);
    EXPECT_THAT(The<Pedal>().pressed, testing::ElementsAre(1));
    Send(Kind::Move, {10, 10}, 3);
    Send(Kind::Up, {10, 10}, 3);
    EXPECT_THAT(The<Pedal>().pressed, testing::ElementsAre(1, 0)) << "the release reaches it off its box";
}

}  // namespace
}  // namespace kerbside
