/*
 * Drives the achievements button and the start-up component through real scenes, with frames
 * advanced by hand. The fixture swaps a fake provider into the global slot that
 * `GameServicesProvider::Current()` reads, and that fake counts opened lists in a member of the
 * fixture. Tests tap or step, then read the counter, the dialog count or the active scene.
 */
#include "engine/platform/Installation.h"
#include "engine/scene/Scenes.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/services/GameCenterButtons.h"
#include "game/services/ServiceStartup.h"
#include "providers/gameservices/GameServicesProvider.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Game services that sign in at once and count how often their list is opened.
class CountingGameServices final : public GameServicesProvider {
public:
    explicit CountingGameServices(int& listsShown) : listsShown(listsShown) {}
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerTitle() const override { return "Learner"; }
    void SignIn(Done done) override {
        signedIn = true;
        done(true, {});
    }
    void UnlockAchievement(const std::string&, Done done) override { done(true, {}); }
    bool IsUnlocked(const std::string&) const override { return false; }
    void ShowAchievements() override { ++listsShown; }
    void ShowLeaderboard(const std::string&) override {}

private:
    int& listsShown;
    bool signedIn = false;
};

class ServiceButtonsTest : public SceneTest {
protected:
    // The provider keeps a reference to `listsShown`, so the destructor has to take it out of the
    // global slot before the counter goes away.
    ServiceButtonsTest() { GameServicesProvider::Replace(std::make_unique<CountingGameServices>(listsShown)); }
    ~ServiceButtonsTest() override { GameServicesProvider::Replace(nullptr); }

    int listsShown = 0;
};

TEST_F(ServiceButtonsTest, TheAchievementsButtonSignsInFirstAndOpensTheListOnTheNextTap) {
    Build(
        "- {name: Game, GameManager: {}}\n- {name: Dialogs, DialogManager: {}}\n"
        "- {name: Achievements, OnButtonClickGameCenter: {}}");
    auto& button = The<OnButtonClickGameCenter>();
    // Sign-in completes inside this very tap, yet the list stays shut: a tap that signs in does
    // nothing more.
    button.OnClick();
    Step();
    EXPECT_TRUE(GameServicesProvider::Current().IsSignedIn());
    EXPECT_EQ(listsShown, 0);
    button.OnClick();
    Step();
    EXPECT_EQ(listsShown, 1);

    // Still signed in, so only the network differs from the tap before. The counter stays at 1 and
    // a dialog appears instead.
    Installation::Override("network", "offline");
    button.OnClick();
    Step();
    EXPECT_EQ(listsShown, 1);
    EXPECT_EQ(DialogManager::Instance->Count, 1) << "no word that the internet is needed";
}

TEST_F(ServiceButtonsTest, TheSecondStartUpLoadsItsSceneAndRunsWhatWasQueuedOnceTheServiceIsReady) {
    Provide("scenes/Next", "- {name: Next}");
    int ran = 0;
    // Queued before the component exists, so the queue must outlive the building of the scene.
    VeskFirebaseInitialize::OnFirebaseInitedAction.push_back([&] { ++ran; });
    Build("- {name: Startup, VeskFirebaseInitialize: {SceneToLoad: Next}}");
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(ran, 0);
    // Two frames were enough to load the scene but not to run the queue; that takes this further
    // stretch of time.
    StepSeconds(1.5f);
    EXPECT_TRUE(VeskFirebaseInitialize::FirebaseDependenciesChecked);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace kerbside
