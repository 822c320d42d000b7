#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/shell/MenuStates.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped gift and shop over a menu bar of tabs under a canvas group, as the menu has it.
class MenuBarCoverTest : public SceneTest {
protected:
    MenuBarCoverTest() {
        Build(R"(
- name: Bar
  UiRect: {}
  CanvasGroup: {}
  children:
    - name: Tabs
      UiRect: {}
      SegmentedControl: {}
      children: [{name: A, UiRect: {}, Segment: {}}]
- {name: Toggle, MenuBottomToggle: {MenuButtons: /Bar/Tabs}}
)");
        Step();
    }
    CanvasGroup& Group() { return The<CanvasGroup>("Bar"); }
    void ExpectShown(bool shown, const std::string& over) {
        EXPECT_FLOAT_EQ(Group().Alpha(), shown ? 1.f : 0.f) << over;
        EXPECT_EQ(Group().Interactable(), shown) << over;
        EXPECT_EQ(Group().BlocksRaycasts(), shown) << over;
    }
};

TEST_F(MenuBarCoverTest, TheGiftAndTheShopHideTheBarWhileTheyAreUp) {
    for (const std::string scene : {"Rewards", "Shop_Menu"}) {
        Scenes::Load(scene, LoadMode::Additive);
        Step(2);
        ExpectShown(false, scene);
        Scenes::Unload(scene);
        Step(2);
        ExpectShown(true, scene);
    }
}

}  // namespace
}  // namespace kerbside
