/*
 * Raises an alert and a toast through the platform calls and checks the objects that appear for
 * them. The scene needs a few steps after each call or tap before the result can be read.
 */
#include "engine/ui/controls/AlertView.h"

#include "engine/platform/Alerts.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

using AlertViewTest = PointingTest;

TEST_F(AlertViewTest, DrawsTheAlertAndAnswersWithTheButtonTapped) {
    Build("- {name: Scene}");
    std::vector<int> answers;
    Alerts::Show({.title = "No Video Available.",
                  .message = "Please Try Again Later.",
                  .buttons = {"OK", "Retry"},
                  .onDone = [&](int button) { answers.push_back(button); }});
    Step(2);
    EXPECT_EQ(The<Text>("Alert(Clone)/Panel/Title").GetText(), "No Video Available.");
    Object& buttons = Named("Alert(Clone)/Panel/Buttons");
    ASSERT_EQ(buttons.ChildCount(), 2);
    // Child 1 is the second button, Retry, and its index is what the callback receives.
    Tap(buttons.Child(1).Path());
    Step(2);
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(Object::Find("Alert(Clone)"));
}

TEST_F(AlertViewTest, AToastShowsAndGoesByItself) {
    Build("- {name: Scene}");
    Alerts::ShowToast("Saved", 0.5f);
    Step(2);
    EXPECT_EQ(The<Text>("Toast(Clone)/Pill/Label").GetText(), "Saved");
    // One second is well past the half second the toast was given.
    StepSeconds(1);
    EXPECT_FALSE(Object::Find("Toast(Clone)"));
}

}  // namespace
}  // namespace kerbside
