/*
 * Queues alerts and toasts and checks when the next one shows: an alert gives way only to an
 * answer, a toast to the passing of its time. A listener on OnChanged() counts the changes of what
 * is showing.
 */
#include "engine/platform/Alerts.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

using AlertsTest = SceneTest;

TEST_F(AlertsTest, AlertsWaitInTurnForTheirAnswers) {
    int changes = 0;
    Alerts::OnChanged().AddListener(nullptr, [&] { ++changes; });
    std::vector<std::string> answers;
    Alerts::Show({"NO INTERNET CONNECTION.", "TRY AGAIN LATER.", {}, [&](int button) {
                      answers.push_back("first " + std::to_string(button));
                  }});
    Alerts::Show({"Sign in", "Unable to connect", {"OK!", "Retry", "Later", "Never"}, [&](int button) {
                      answers.push_back("second " + std::to_string(button));
                  }});
    EXPECT_EQ(changes, 1) << "the second alert waits behind the first";
    ASSERT_TRUE(Alerts::Showing());
    EXPECT_EQ(Alerts::Showing()->buttons, std::vector<std::string>{"OK"});

    Step(100);
    EXPECT_EQ(Alerts::Showing()->title, "NO INTERNET CONNECTION.") << "an alert waits for its answer";
    Alerts::Answer(0);
    EXPECT_EQ(Alerts::Showing()->title, "Sign in");
    // An empty list of buttons becomes a single OK, and of four only the first three are kept.
    EXPECT_EQ(Alerts::Showing()->buttons, (std::vector<std::string>{"OK!", "Retry", "Later"}));
    Alerts::Answer(1);
    EXPECT_FALSE(Alerts::Showing());
    EXPECT_EQ(answers, (std::vector<std::string>{"first 0", "second 1"}));
    // The first alert showing, the second replacing it and the last one going make three changes.
    EXPECT_EQ(changes, 3);
}

TEST_F(AlertsTest, ToastsShowOneAfterAnotherForTheirTime) {
    Alerts::ShowToast("Cheat Mode On", 1);
    Alerts::ShowToast("Saved", 0.5f);
    EXPECT_EQ(Alerts::ShowingToast()->text, "Cheat Mode On");
    StepSeconds(0.9f);
    EXPECT_EQ(Alerts::ShowingToast()->text, "Cheat Mode On");
    StepSeconds(0.2f);
    EXPECT_EQ(Alerts::ShowingToast()->text, "Saved");
    StepSeconds(0.6f);
    EXPECT_FALSE(Alerts::ShowingToast());

    for (size_t i = 0; i < Alerts::MostWaiting + 10; ++i) Alerts::ShowToast("again");
    size_t expired = 0;
    // The listener is added after the toasts, so it counts only their endings.
    Alerts::OnChanged().AddListener(nullptr, [&] { ++expired; });
    // Long enough for the ten extra toasts too, so had they been kept, the count would show them.
    StepSeconds(Toast{}.seconds * (Alerts::MostWaiting + 10));
    EXPECT_FALSE(Alerts::ShowingToast());
    EXPECT_EQ(expired, Alerts::MostWaiting) << "the queue is bounded";
}

}  // namespace
}  // namespace kerbside
