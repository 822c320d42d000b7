/*
 * Plays short pointer and key scripts against a small canvas and checks both the clicks that
 * arrive and the words that come back. SetUp builds the scene and counts clicks on Canvas/Ok; Run
 * then hands a script to a Playtest over the fixture's engine, which prints into `output`. One
 * test expects a whole script to pass, the other runs lines one by one and expects each to fail
 * for its own reason.
 */
#include <sstream>

#include "engine/ui/controls/Button.h"
#include "playtest/Playtest.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// The other buttons are each out of reach in their own way: Under shares its centre with the
// larger Cover, Away lies 2000 to the side, Off is inactive, and Far sits 300 from the middle of a
// masking Window only 64 high.
class PointerCommandsTest : public SceneTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Ok
      UiRect: {anchoredPosition: [-300, 0], sizeDelta: [200, 64]}
      Image: {}
      Button: {}
      children: [{name: Label, UiRect: {}, Text: {text: "<b>Ok</b>", raycastTarget: false}}]
    - {name: Under, UiRect: {anchoredPosition: [0, 0], sizeDelta: [200, 64]}, Image: {}, Button: {}}
    - {name: Cover, UiRect: {anchoredPosition: [0, 0], sizeDelta: [300, 100]}, Image: {}}
    - {name: Away, UiRect: {anchoredPosition: [2000, 0], sizeDelta: [200, 64]}, Image: {}, Button: {}}
    - {name: Off, active: false, UiRect: {}, Image: {}, Button: {}}
    - name: Window
      UiRect: {anchoredPosition: [300, 0], sizeDelta: [200, 64]}
      Image: {}
      Mask: {}
      children: [{name: Far, UiRect: {anchoredPosition: [0, 300], sizeDelta: [100, 50]}, Image: {}, Button: {}}]
)");
        The<Button>("Canvas/Ok").OnClick().AddListener(nullptr, [this] { ++clicks; });
    }
    Status Run(std::string_view script) {
        std::istringstream lines{std::string(script)};
        return Playtest(*engine, output).Run(lines);
    }

    std::ostringstream output;
    int clicks = 0;
};

TEST_F(PointerCommandsTest, ATapByTextOrPathClicksAndUiListsIt) {
    // Three clicks come of this: one for each tap, and one for the hold and release together.
    ASSERT_TRUE(Run("tap \"Ok\"\ntap Canvas/Ok\nhold Ok\nrelease Ok\nkey Escape\nui\n"));
    EXPECT_EQ(clicks, 3);
    EXPECT_THAT(output.str(), testing::HasSubstr("text \"<b>Ok</b>\" at Canvas/Ok/Label"));
    EXPECT_THAT(output.str(), testing::HasSubstr("tap Canvas/Ok\n"));
    EXPECT_THAT(output.str(), testing::Not(testing::HasSubstr("tap Canvas/Under")));
}

TEST_F(PointerCommandsTest, ATapFailsOnWhatAFingerCouldNotReach) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "is covered by Canvas/Cover"},
        {"tap Away", "is off screen"},
        {"tap Off", "is hidden"},
        {"tap Far", "is hidden outside Canvas/Window"},
        {"tap \"Nothing\"", "no text \"Nothing\" shows"},
        {"release Ok", "is not held"},
        {"key Gas", "there is no key Gas"},
        {"drag Ok right 0", "expected a distance"},
    };
    for (const auto& [line, error] : cases) {
        const Status run = Run(line);
        ASSERT_FALSE(run) << line;
        EXPECT_THAT(run.Error(), testing::HasSubstr(error)) << line;
    }
    // Two of the refused lines name Ok itself, and neither may click it.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kerbside
