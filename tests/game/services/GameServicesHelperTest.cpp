#include "game/services/GameServicesHelper.h"

#include "engine/platform/Alerts.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "providers/gameservices/GameServicesProvider.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using GameServicesHelperTest = SceneTest;

TEST_F(GameServicesHelperTest, UnlocksAnAchievementOnceAndOnlyWhenSignedIn) {
    GameServicesHelper::UnlockAchievements("ACH_Parking_Star");
    EXPECT_FALSE(Prefs::Has("ACH_Parking_Star"));
    GameServicesHelper::SignIn(false);
    Step();
    ASSERT_TRUE(GameServicesHelper::isAuthenticated());
    GameServicesHelper::UnlockAchievements("ACH_Parking_Star");
    Step();
    EXPECT_EQ(Prefs::GetInt("ACH_Parking_Star"), 1);
    EXPECT_TRUE(GameServicesProvider::Current().IsUnlocked("ACH_Parking_Star"));
}

TEST_F(GameServicesHelperTest, OfflineTheSignInOffersARetry) {
    Installation::Override("network", "offline");
    GameServicesHelper::SignIn(true);
    Step();
    const Alert* alert = Alerts::Showing();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "Unable to Connect to the Internet");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"OK!", "Retry"}));
    EXPECT_FALSE(GameServicesHelper::isAuthenticated());
}

}  // namespace
}  // namespace kerbside
