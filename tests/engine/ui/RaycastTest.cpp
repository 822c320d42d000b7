/*
 * Asks which graphics lie under a point and which colours are drawn there, for one scene of two
 * canvases, and changes sort orders, masks and activity between the checks. Names takes points
 * from the centre of the 800 x 600 screen, while the picture checks use screen pixels, so (0, 150)
 * and {400, 450} are the same place. The results of the ray and the drawing have to agree on what
 * is on top.
 */
#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

/// Two canvases; in the lower one a panel with two overlapping buttons, a masked list and a faded group.
constexpr std::string_view Scene = R"(
- name: Top
  Canvas: {scaleMode: constantPixelSize, sortOrder: 5}
  children:
    - name: Toast
      UiRect: {anchoredPosition: [0, 150], sizeDelta: [100, 40]}
      Image: {}
- name: Bottom
  Canvas: {scaleMode: constantPixelSize}
  children:
    - name: Panel
      UiRect: {sizeDelta: [400, 400]}
      Image: {color: [0, 0, 1, 1]}
      children:
        - name: Back
          UiRect: {anchoredPosition: [-20, 0], sizeDelta: [100, 100]}
          Image: {}
        - name: Front
          UiRect: {anchoredPosition: [20, 0], sizeDelta: [100, 100]}
          Image: {color: [1, 0, 0, 1]}
        - name: Label
          UiRect: {anchoredPosition: [20, 0], sizeDelta: [100, 100]}
          Image: {raycastTarget: false, color: [1, 1, 1, 0]}
        - name: List
          UiRect: {anchoredPosition: [0, -150], sizeDelta: [100, 50]}
          Mask: {}
          Image: {color: [0, 0, 0, 1]}
          children:
            - name: Row
              UiRect: {sizeDelta: [300, 20]}
              Image: {color: [0, 1, 0, 1]}
        - name: Faded
          UiRect: {anchoredPosition: [0, 150], sizeDelta: [80, 80]}
          CanvasGroup: {alpha: 0.5, blocksRaycasts: false, interactable: false}
          children:
            - name: Ghost
              UiRect: {sizeDelta: [80, 80]}
              Image: {color: [1, 1, 1, 1]}
)";

class RaycastTest : public UiTest {
protected:
    RaycastTest() {
        Build(Scene);
        Screen::Resize(800, 600);
    }
    std::vector<std::string> Names(Vec2 canvasPoint) {
        std::vector<std::string> names;
        for (const Ref<Graphic>& graphic : Ui::Raycast(canvasPoint + Vec2(400, 300))) names.push_back(graphic->Name());
        return names;
    }
};

TEST_F(RaycastTest, FindsTargetsTopFirstHonouringMasksGroupsAndCanvases) {
    using Hits = std::vector<std::string>;
    // Back covers x from -70 to 30 and Front from -30 to 70, so both hold the centre, and the
    // later sibling comes first. Label lies there too but is no raycast target.
    EXPECT_EQ(Names({0, 0}), (Hits{"Front", "Back", "Panel"}));
    EXPECT_EQ(Names({-60, 0}), (Hits{"Back", "Panel"}));
    EXPECT_EQ(Names({0, -150}), (Hits{"Row", "List", "Panel"}));
    // The row reaches from -150 to 150, but the list that masks it ends at 50.
    EXPECT_EQ(Names({120, -150}), (Hits{"Panel"})) << "the row is masked out there";
    EXPECT_EQ(Names({0, 150}), (Hits{"Toast", "Panel"})) << "the higher canvas first; the group lets rays through";
    EXPECT_EQ(Names({300, 0}), (Hits{}));

    Named("Top").Get<Canvas>()->SetEnabled(false);
    Named("Front").SetActive(false);
    EXPECT_EQ(Names({0, 0}), (Hits{"Back", "Panel"}));
    EXPECT_EQ(Names({0, 150}), (Hits{"Panel"}));
}

TEST_F(RaycastTest, GroupsFadeAndDisableWhatIsBelowThem) {
    // Ghost has no setting of its own; it takes this from the group on its parent.
    EXPECT_FALSE(Ui::IsInteractable(Named("Ghost")));
    EXPECT_TRUE(Ui::IsInteractable(Named("Front")));
    const Picture picture = Draw(800, 600);
    // Pixel y 480 is 180 above the centre: inside Ghost, which ends at 190, and above Toast, which
    // ends at 170 and would otherwise cover it. White at half strength over blue gives red 0.5 and
    // blue 1.
    EXPECT_NEAR(At(picture, {400, 480}).r, 0.5f, 0.01f) << "half of white over blue";
    EXPECT_NEAR(At(picture, {400, 480}).b, 1, 0.01f);
}

TEST_F(RaycastTest, MasksClipWhatTheyHold) {
    const Picture picture = Draw(800, 600);
    EXPECT_EQ(At(picture, {400, 150}), Colors::Green);
    EXPECT_EQ(At(picture, {400 + 45, 150}), Colors::Green);
    // 60 to the right of the centre is past the list's edge at 50 but well within the row, so
    // without the mask this would be green.
    EXPECT_EQ(At(picture, {400 + 60, 150}), Colors::Blue) << "the row's end is cut off by the list";
    // 130 below the centre lies in the list, which spans 125 to 175 below, but clear of the row,
    // which spans 140 to 160.
    EXPECT_EQ(At(picture, {400, 150 + 20}), Colors::Black) << "the list's own graphic still shows";

    Named("List").Get<Mask>()->SetShowsMaskGraphic(false);
    EXPECT_EQ(At(Draw(800, 600), {400, 150 + 20}), Colors::Blue);
}

TEST_F(RaycastTest, CanvasesDrawInSortOrderInFewCalls) {
    const Color yellow = Color::FromRgb(0xFFEE00);
    Named("Toast").Get<Image>()->SetColor(yellow);
    EXPECT_EQ(At(Draw(800, 600), {400, 450}), yellow);
    EXPECT_EQ(UiSystem::Current().DrawCalls(), 1) << "plain boxes of both canvases share one call";
    Named("Top").Get<Canvas>()->SetSortOrder(-1);
    // Sorted below the other canvas, the toast is covered by the panel and what the panel holds.
    EXPECT_NE(At(Draw(800, 600), {400, 450}), yellow);
}

TEST_F(RaycastTest, ANestedCanvasThatOverridesSortingRisesAboveItsSiblings) {
    Canvas& lifted = Named("Back").Add<Canvas>();
    lifted.SetOverridesSorting(true);
    lifted.SetSortOrder(1);
    // Back and Front overlap at the centre, and sibling order alone would put Front first. The
    // picture must change along with the ray, and both follow the override flag.
    EXPECT_EQ(Names({0, 0}), (std::vector<std::string>{"Back", "Front", "Panel"}));
    EXPECT_EQ(At(Draw(800, 600), {400, 300}), Colors::White) << "over the red front button";
    lifted.SetOverridesSorting(false);
    EXPECT_EQ(At(Draw(800, 600), {400, 300}), Colors::Red);
}

}  // namespace
}  // namespace kerbside
