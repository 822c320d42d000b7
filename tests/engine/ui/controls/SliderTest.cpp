/*
 * Presses and drags a slider that runs from 0 to 10, and checks its value, the places of its
 * handle and fill, and its change events. One step of the value spans 40 units of track. Listener
 * calls collect in heard, which shows the order of the changes and also which calls raised
 * nothing.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class SliderTest : public PointingTest {
protected:
    void SetUp() override {
        // A track 400 units wide from x = 440 to 840, with the handle inside it.
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Volume
      UiRect: {sizeDelta: [400, 48]}
      Image: {}
      Slider: {minValue: 0, maxValue: 10, value: 5, wholeNumbers: true, fill: ./Fill, handle: ./Track/Handle}
      children:
        - {name: Fill, UiRect: {sizeDelta: [0, 0]}, Image: {}}
        - name: Track
          UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          children:
            - {name: Handle, UiRect: {sizeDelta: [48, 48]}, Image: {}}
)");
        The<Slider>().OnValueChanged().AddListener(nullptr, [this](float value) { heard.push_back(value); });
    }

    std::vector<float> heard;
};

TEST_F(SliderTest, APressOnTheTrackSetsTheValueAndADragCarriesItToTheEnd) {
    // The press at x = 740 is 300 of 400 units along, which reads as 7.5. The handle then moves to
    // the stored 8, at 760, not to the finger.
    Tap({440 + 400 * 0.75f, 360});
    EXPECT_EQ(The<Slider>().Value(), 8);  // 7.5 rounds to even
    EXPECT_NEAR(CentreOf("Canvas/Volume/Track/Handle").x, 440 + 400 * 0.8f, 0.01f);
    EXPECT_NEAR(The<UiRect>("Canvas/Volume/Fill").ScreenCorners()[2].x, 440 + 400 * 0.8f, 0.01f);

    // Steps of 30 units from 760 read 8.75 and then 9.5, stored as 9 and 10. Later steps pass the
    // track's end at 840 and stay at 10.
    Drag(CentreOf("Canvas/Volume/Track/Handle"), {300, 40});
    EXPECT_EQ(The<Slider>().Value(), 10);
    // The value is 10 already, so this raises nothing; the -3 that follows is clamped to 0 and
    // raises that.
    The<Slider>().SetValue(10);
    The<Slider>().SetValue(-3);
    EXPECT_THAT(heard, testing::ElementsAre(8, 9, 10, 0));
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    The<Slider>().SetWholeNumbers(false);
    const Vec2 grab = CentreOf("Canvas/Volume/Track/Handle") + Vec2(15, 0);
    Drag(grab, {40, 0});
    // The handle's centre goes from 640 to 680, which is 6. Jumping to the finger at 695 would
    // give 6.375.
    EXPECT_NEAR(The<Slider>().Value(), 6, 0.01f);
}

}  // namespace
}  // namespace kerbside
