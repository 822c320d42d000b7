/*
 * Taps and sets toggles, two in a group and one alone, and compares their states with the change
 * events they raise. The fixture's listeners write the toggle's path and new state into one shared
 * list, so the tests can check the order across toggles as well as silence where nothing changed.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class ToggleTest : public PointingTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  ToggleGroup: {}
  children:
    - name: A
      UiRect: {anchoredPosition: [-200, 0], sizeDelta: [64, 64]}
      Image: {}
      Toggle: {isOn: true, group: /Canvas, checkmark: ./Check}
      children: [{name: Check, UiRect: {}, Image: {}}]
    - name: B
      UiRect: {anchoredPosition: [0, 0], sizeDelta: [64, 64]}
      Image: {}
      Toggle: {group: /Canvas, checkmark: ./Check}
      children: [{name: Check, UiRect: {}, Image: {}}]
    - name: Alone
      UiRect: {anchoredPosition: [200, 0], sizeDelta: [64, 64]}
      Image: {}
      Toggle: {}
)");
        for (const char* name : {"Canvas/A", "Canvas/B", "Canvas/Alone"}) {
            // The lambda copies name as a pointer, which stays valid because it points to a string
            // literal.
            The<Toggle>(name).OnValueChanged().AddListener(
                nullptr, [this, name](bool on) { changes.push_back(fmt::format("{} {}", name, on ? "on" : "off")); });
        }
    }
    bool On(std::string_view name) { return The<Toggle>(name).IsOn(); }

    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnAndShowsItsCheck) {
    Tap("Canvas/B");
    Tap("Canvas/B");  // the one that is on cannot be switched off by hand
    EXPECT_TRUE(On("Canvas/B"));
    EXPECT_FALSE(On("Canvas/A"));
    EXPECT_FALSE(Named("Canvas/A/Check").IsActive());
    EXPECT_TRUE(Named("Canvas/B/Check").IsActive());
    // A goes off before B comes on, and the second tap on B adds no entry.
    EXPECT_THAT(changes, testing::ElementsAre("Canvas/A off", "Canvas/B on"));
}

TEST_F(ToggleTest, ATapFlipsALoneToggleAndCodeRaisesOnlyOnChange) {
    Tap("Canvas/Alone");
    Tap("Canvas/Alone");
    // Two taps have left Alone off, and A has been on since the scene was built, so neither of
    // these two calls changes a state or raises an event.
    The<Toggle>("Canvas/Alone").SetIsOn(false);
    The<Toggle>("Canvas/A").SetIsOn(true);
    // Silent for B alone: the group still turns A off, and A reports it.
    The<Toggle>("Canvas/B").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(On("Canvas/A"));
    EXPECT_THAT(changes, testing::ElementsAre("Canvas/Alone on", "Canvas/Alone off", "Canvas/A off"));
}

}  // namespace
}  // namespace kerbside
