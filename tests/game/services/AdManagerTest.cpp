#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "game/services/VeskAdHelper.h"
#include "game/shell/AudioManager.h"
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

TEST_F(AdManagerTest, TheApplicationKeyIsAnInstallationSettingAndIsNeverLogged) {
    Object::Find("Ads")->Destroy();  // it outlives scenes
    Step();
    Installation::Override("adMediationKey", "1a2B3c4D");
    std::vector<std::string> logged;
    const Log::Listener listener([&](Severity, std::string_view line) { logged.emplace_back(line); });
    Build("- {name: Ads, VeskAdHelper: {}}");
    Step();  // the service starts
    EXPECT_THAT(logged, testing::Contains("Ads: consent given, service started"));
    for (const std::string& line : logged) EXPECT_EQ(line.find("1a2B3c4D"), std::string::npos) << line;

    const struct {
        const char* setting;
        const char* key;
    } cases[] = {{"1a2B3c4D", "1a2B3c4D"}, {"1a2b3c4", ""}, {"1a2b3c4g", ""}, {"", ""}};
    for (const auto& c : cases) {
        Installation::Override("adMediationKey", c.setting);
        EXPECT_EQ(VeskAdHelper::ApplicationKey(), c.key) << c.setting;
    }
}

TEST_F(AdManagerTest, AnAdSilencesTheGameAndARewardedOneIsCountedForItsLevel) {
    VeskGameConstants::MasterVolume.Set(0.75f);
    Build("- {name: Audio, AudioManager: {audioMaster: sounds/Mixer}}", LoadMode::Additive);
    Step();
    const auto master = [] { return *AudioManager::instance->Mixer->GetFloat("MasterVolume"); };
    const float playerLevel = master();
    const auto counted = [] { return Prefs::GetInt("Video_Level_Wise_Count_None0"); };

    VeskAdHelper::ShowRewardedVideo();
    Step();
    EXPECT_FLOAT_EQ(master(), -80) << "silent while the video shows";
    The<VeskAdHelper>("Ads").FinishVideo();
    Step();
    EXPECT_FLOAT_EQ(master(), playerLevel) << "back at the player's own level";
    EXPECT_EQ(counted(), 1);

    VeskAdHelper::ShowRewardedVideo();
    Step();
    The<VeskAdHelper>("Ads").CloseVideo();  // closed before its end: no reward, not counted
    Step();
    EXPECT_EQ(counted(), 1);

    VeskAdHelper& ads = The<VeskAdHelper>("Ads");
    ads.CheckForInterstitial();
    Step(2);
    VeskAdHelper::interstitialTimer = 1000;
    ads.CheckForInterstitial();
    StepSeconds(1.5f);
    ASSERT_TRUE(Shown("HouseInterstitial(Clone)"));
    EXPECT_FLOAT_EQ(master(), -80);
    ads.CloseInterstitial();
    EXPECT_FLOAT_EQ(master(), playerLevel);
}

}  // namespace
}  // namespace kerbside
