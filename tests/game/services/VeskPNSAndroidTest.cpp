/*
 * Checks that the web address in a push message that started the game is opened, and at most once
 * a run. The message is delivered before the scene is built, as the component looks for it while
 * starting. `Links::Opened()` and the `isPNSURLOpened` flag then show the outcome.
 */
#include "game/services/VeskPNSAndroid.h"

#include "engine/platform/Links.h"
#include "game/state/VeskGameConstants.h"
#include "providers/push/PushProvider.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class VeskPNSAndroidTest : public SceneTest {
protected:
    void StartWith(PushMessage message) {
        PushProvider::DeliverAtStart(std::move(message));
        Provide("scenes/MainScene", "- {name: Main}");
        Build("- {name: Services, FirebaseHelper: {}, VeskPNSAndroid: {}}");
        Step(5);
    }
};

TEST_F(VeskPNSAndroidTest, OpensAnOpenedMessagesAddressOnceARun) {
    StartWith({{{"campaign", "spring"}, {"open_url", "https://example.org/drive"}}});
    // Losing focus gives the component another occasion to handle the message; the list must still
    // hold one address.
    engine->NotifyFocus(false);
    Step(3);
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://example.org/drive"});
    EXPECT_TRUE(VeskGameConstants::isPNSURLOpened);
}

TEST_F(VeskPNSAndroidTest, ARefusedAddressOpensNothingAndLeavesTheOpenForLater) {
    StartWith({{{"open_url", "file:///etc/passwd"}}});
    EXPECT_TRUE(Links::Opened().empty());
    // The flag is set only by an address that was really opened, so a refused one does not use up
    // the run's single opening.
    EXPECT_FALSE(VeskGameConstants::isPNSURLOpened);
}

TEST_F(VeskPNSAndroidTest, IgnoresAMessageWithoutAnAddress) {
    StartWith({{{"campaign", "spring"}}});
    EXPECT_TRUE(Links::Opened().empty());
}

}  // namespace
}  // namespace kerbside
