#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The ad manager with the game's own house ads as its fill.
class AdManagerTest : public SceneTest {
protected:
    AdManagerTest() {
        Installation::Override("ads", "house");
        VeskAdHelper::isBannerAdLoaded = VeskAdHelper::isBannerAdCreated = false;
        VeskGameConstants::isInterstitialLoaded = VeskGameConstants::isInterstitialRequested = false;
        VeskAdHelper::interstitialTimer = 0;
        Provide("scenes/GameOver", "- {name: End}");
        Build("- {name: Ads, VeskAdHelper: {}}");
    }
    static Ref<Object> Shown(std::string_view name) { return Object::Find(name); }
};

TEST_F(AdManagerTest, TheBannerWaitsForConsentAndStaysOnlyOverTheStreetAndTheEndScreens) {
    VeskAdHelper::ToggleBanner(true);
    Step(2);
    EXPECT_FALSE(VeskAdHelper::isBannerAdCreated) << "no consent yet";

    VeskGameConstants::VeskGDPRPopupShown.Set(true);
    VeskAdHelper::ToggleBanner(true);
    Step(2);
    EXPECT_TRUE(VeskAdHelper::isBannerAdLoaded);
    EXPECT_FALSE(Shown("HouseBanner(Clone)")) << "a test scene is no place for it";

    Scenes::Load("GameOver");
    Step();
    VeskAdHelper::ToggleBanner(true);
    EXPECT_TRUE(Shown("HouseBanner(Clone)"));
    VeskAdHelper::ToggleBanner(false);
    EXPECT_FALSE(Shown("HouseBanner(Clone)"));
}

TEST_F(AdManagerTest, InterstitialsArePacedByGameTimeAndTheNextOneLoadsWhenOneCloses) {
    VeskAdHelper& ads = The<VeskAdHelper>();
    ads.CheckForInterstitial();
    Step(2);
    EXPECT_TRUE(VeskGameConstants::isInterstitialLoaded);

    Time::SetScale(0);
    StepSeconds(70);
    ads.CheckForInterstitial();
    StepSeconds(2);
    EXPECT_FALSE(Shown("HouseInterstitial(Clone)")) << "time stood still";

    Time::SetScale(1);
    StepSeconds(61);
    ads.CheckForInterstitial();
    StepSeconds(1.5f);
    ASSERT_TRUE(Shown("HouseInterstitial(Clone)"));
    EXPECT_EQ(Prefs::GetInt("fb_interstitial_impression"), 1);

    ads.CloseInterstitial();
    Step(3);
    EXPECT_FALSE(Shown("HouseInterstitial(Clone)"));
    EXPECT_LT(VeskAdHelper::interstitialTimer, 1);
    EXPECT_TRUE(VeskGameConstants::isInterstitialLoaded) << "the next one is preloaded, not shown";
}

TEST_F(AdManagerTest, WithoutFillARequestFailsLaterAndIsAskedForAgain) {
    Installation::Override("ads", "");
    The<VeskAdHelper>().CheckForInterstitial();
    Step();
    EXPECT_TRUE(VeskGameConstants::isInterstitialRequested);
    StepSeconds(VeskAdHelper::NoFillSeconds + 1);
    EXPECT_FALSE(VeskGameConstants::isInterstitialLoaded);
    EXPECT_TRUE(VeskGameConstants::isInterstitialRequested) << "a new request follows the failure";
}

}  // namespace
}  // namespace kerbside
