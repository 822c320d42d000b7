/*
 * Checks a horizontally looping strip of category buttons that magnifies and settles on the one at
 * its centre. A scroll request changes the current number at once; the strip then moves over the
 * following Steps and, when within the snap distance, switches on the settled item's toggle. Items
 * are moved round the ends as it goes, so positions are compared with the view's centre and not
 * with the order in the scene.
 */
#include "game/garage/CategoryStrip.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// A looping strip of four categories, 100 units each, in a 300-unit view. With no catalogue the selected car's
/// category reads as SUV, the first.
class CategoryStripTest : public SceneTest {
protected:
    void Open(std::string_view tuning) {
        std::string items;
        for (const char* category : {"SUV", "SPORTS", "BUS", "HOTROD"})
            items += fmt::format(R"(
        - {{name: {0}, UiRect: {{sizeDelta: [100, 40]}}, CanvasGroup: {{}}, Toggle: {{}}, CategoryButton: {{CarCategory: {0}}}}})",
                                 category);
        Build(fmt::format(R"(
- name: Strip
  Canvas: {{referenceResolution: [1280, 720]}}
  UiRect: {{sizeDelta: [300, 40]}}
  ScrollRect: {{content: ./Content, horizontal: true, vertical: false}}
  InfiniteScroll: {{}}
  UIMagnifyScroller: {{_center: ./Centre, {}}}
  children:
    - {{name: Centre, UiRect: {{sizeDelta: [0, 0]}}}}
    - name: Content
      UiRect: {{sizeDelta: [0, 40]}}
      children:{})",
                          tuning, items));
        Step();
    }
    UIMagnifyScroller& Strip() { return *Object::Find("Strip")->Get<UIMagnifyScroller>(); }
    bool On(std::string_view item) { return Object::Find(item)->Get<Toggle>()->IsOn(); }
    /// Canvas units from the centre of the view to the item's centre.
    float Offset(std::string_view item) {
        // The item's place inside the content plus the content's own shift, since scrolling moves
        // the content: an item at 200 in a content at -200 is at 0, the centre.
        return Object::Find(item)->Get<UiRect>()->AnchoredPosition().x +
               Object::Find("Content")->Get<UiRect>()->AnchoredPosition().x;
    }
};

TEST_F(CategoryStripTest, ItLoopsBothWaysAndSettlesOnTheItemAskedFor) {
    Open("snapDistance: 2");
    EXPECT_EQ(Strip().currentElementNum, 0);
    EXPECT_TRUE(On("SUV"));
    Strip().ScrollPrev();
    EXPECT_EQ(Strip().currentElementNum, 3) << "before the first comes the last";
    Step(60);
    EXPECT_NEAR(Offset("HOTROD"), 0, 2);
    // Laid out in a plain row, SUV would be three places to the left, at -300. Moved on by the
    // strip's whole length of 400 it stands at 100, just after the last item.
    EXPECT_NEAR(Offset("SUV"), 100, 0.01f) << "and the first follows it on the strip";
    EXPECT_TRUE(On("HOTROD")) << "settled within the snap distance";
    // Results count from one, so current number 3 reads as 4.
    EXPECT_EQ(Strip().GetResults(), 4);
    Strip().ScrollNext();
    EXPECT_EQ(Strip().currentElementNum, 0) << "after the last comes the first";
    Step(60);
    EXPECT_NEAR(Offset("SUV"), 0, 2) << "the short way round";
    EXPECT_NEAR(Offset("HOTROD"), -100, 0.01f);
    EXPECT_TRUE(On("SUV"));
}

TEST_F(CategoryStripTest, WithNoSnapDistanceSettlingSelectsNothingAndAMissingCategoryChangesNoToggle) {
    Open("snapDistance: 0");
    // Past the end of four items: 6 wraps to 2, which is BUS, and reads as 3 in GetResults.
    Strip().ScrollToElement(6);
    Step(60);
    EXPECT_EQ(Strip().GetResults(), 3) << "wrapped into the strip";
    EXPECT_NEAR(Offset("BUS"), 0, 0.01f);
    EXPECT_FALSE(On("BUS"));
    // A missing category answers 0, the same number as SUV, so the number alone cannot tell the
    // two apart; the toggles, left untouched, can.
    EXPECT_EQ(Strip().GetCategoryNumberForGarage(VehicleCategory::SEDAN), 0);
    EXPECT_TRUE(On("SUV")) << "left as it was";
    EXPECT_EQ(Strip().GetCategoryNumberForGarage(VehicleCategory::HOTROD), 3);
    EXPECT_FALSE(On("SUV"));
    EXPECT_TRUE(On("HOTROD"));
    EXPECT_FALSE(Object::Find("HOTROD")->Get<Toggle>()->IsEnabled()) << "the chosen one cannot be tapped again";
}

}  // namespace
}  // namespace kerbside
