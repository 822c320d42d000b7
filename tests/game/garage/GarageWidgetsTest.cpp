/*
 * Covers three small garage widgets: a rating made of bars, an older vertical category strip, and
 * a button that marks a new car. Each is built from a short scene, given a Step to start, and then
 * driven directly. The strip and the bars answer to method calls, while the button rereads its
 * stored flag each time it is shown.
 */
#include "game/garage/GarageWidgets.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/garage/GarageButtons.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using GarageWidgetsTest = SceneTest;

TEST_F(GarageWidgetsTest, BarsLightFromTheFirstAndIgnoreAValueBeyondThem) {
    Build(R"(
- name: Rating
  BarPanel: {BarsPanel: ./Bars, BarOn: {texture: garage/icons/Lock}}
  children:
    - name: Bars
      children:
        - {name: A, Image: {}}
        - {name: B, Image: {}}
        - {name: C, Image: {}}
)");
    Step();
    BarPanel& bars = *Object::Find("Rating")->Get<BarPanel>();
    const auto lit = [](std::string_view bar) {
        // The images are built without a sprite, so having one is what counts as lit.
        return static_cast<bool>(
            Object::Find("Rating")->FindChild("Bars/" + std::string(bar))->Get<Image>()->GetSprite());
    };
    bars.SetBars(2);
    EXPECT_TRUE(lit("A"));
    EXPECT_TRUE(lit("B"));
    EXPECT_FALSE(lit("C"));
    // A value past the three bars is dropped, not cut down to 3: C stays dark and the rating of 2
    // remains.
    bars.SetBars(4);  // more than there are: unchanged
    EXPECT_FALSE(lit("C"));
    bars.SetBars(0);
    EXPECT_FALSE(lit("A"));
}

TEST_F(GarageWidgetsTest, TheOlderStripStepsByMostOfAButtonAndSnapsByWholeOnes) {
    Build(R"(
- name: Strip
  Canvas: {referenceResolution: [1280, 720]}
  CarCategoryScrolling: {carCategoryScrollingPanel: ./Panel, categoryButtons: [./Panel/SUV, ./Panel/SPORTS]}
  children:
    - name: Panel
      UiRect: {sizeDelta: [200, 600]}
      children:
        - {name: SUV, UiRect: {sizeDelta: [200, 60]}}
        - {name: SPORTS, UiRect: {sizeDelta: [200, 60]}}
)");
    Step();
    CarCategoryScrolling& strip = *Object::Find("Strip")->Get<CarCategoryScrolling>();
    const auto y = [] { return Object::Find("Strip")->FindChild("Panel")->Get<UiRect>()->AnchoredPosition().y; };
    strip.CategoryScrollDown();
    EXPECT_FLOAT_EQ(y(), 50);
    strip.CategoryScrollUp();
    strip.CategoryScrollUp();
    // One step down and two up, at 50 units each: 50 - 100 = -50. The buttons are 60 high, so a
    // step is a little less than one button.
    EXPECT_FLOAT_EQ(y(), -50);
    // Snapping sets the position outright and does not add to the -50 already there: 3 * 60 = 180
    // upwards. The number is not held to the two buttons listed.
    strip.SnapToElement(3);
    EXPECT_FLOAT_EQ(y(), -180);
}

TEST_F(GarageWidgetsTest, TheGarageButtonMarksANewCarOnceAndHidesTheMarkAfterwards) {
    // Set before the button is built, because the flag is read when the button is shown.
    GameConstants::ShowNewxCarBlip.Set(true);
    Build("- {name: Button, Canvas: {}, GarageButtons: {}}");
    Step();
    const Ref<Object> button = Object::Find("Button");
    button->SetActive(false);
    button->SetActive(true);  // a second showing adds no second mark
    ASSERT_TRUE(button->FindChild("SpawnerBlip"));
    EXPECT_EQ(button->ChildCount(), 1);
    EXPECT_TRUE(button->FindChild("SpawnerBlip")->IsActiveSelf());
    GameConstants::ShowNewxCarBlip.Set(false);
    button->SetActive(false);
    button->SetActive(true);
    // The existing mark is switched off and not removed, so the child can still be found here.
    EXPECT_FALSE(button->FindChild("SpawnerBlip")->IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
