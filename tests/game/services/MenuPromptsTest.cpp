#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/MoreGamesManager.h"
#include "game/services/RateUs.h"
#include "game/services/ShowUpdatePopUp.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class MenuPromptsTest : public SceneTest {
protected:
    void StartUpdateScreen() {
        Build("- {name: Game, GameManager: {}}\n- {name: Update, UiRect: {}, DialogInstance: {}, ShowUpdatePopUp: {}}");
        Step();
    }
    bool DialogShown() { return The<DialogInstance>("Update").IsShown(); }
};

TEST_F(MenuPromptsTest, TheUpdateDialogShowsOnlyForANewerVersionAtMostThreeTimes) {
    const struct {
        float latest;
        int shownBefore;
        MENUSTATE menu;
        std::string_view package;
        bool shows;
    } cases[] = {
        {1.3f, 0, MENUSTATE::Academy_Menu, "org.kerbside", true},
        {1.3f, 2, MENUSTATE::Academy_Menu, "org.kerbside", true},
        {1.3f, 3, MENUSTATE::Academy_Menu, "org.kerbside", false},
        {1.2f, 0, MENUSTATE::Academy_Menu, "org.kerbside", false},  // the installed version itself
        {1.3f, 0, MENUSTATE::Shop_Menu, "org.kerbside", false},
        {1.3f, 0, MENUSTATE::Academy_Menu, "", false},  // no store page to send the player to
    };
    for (const auto& entry : cases) {
        Vesk::LatestAppVersion.Set(entry.latest);
        Vesk::TimesUpdatePopupShown.Set(entry.shownBefore);
        Vesk::MainMenuState.Set(entry.menu);
        Installation::Override("packageId", std::string(entry.package));
        StartUpdateScreen();
        EXPECT_EQ(DialogShown(), entry.shows) << entry.latest << " " << entry.shownBefore;
        EXPECT_EQ(Vesk::TimesUpdatePopupShown(), entry.shownBefore + (entry.shows ? 1 : 0));
    }
}

TEST_F(MenuPromptsTest, UpdateNowOpensTheStorePageFromTheDialog) {
    Vesk::LatestAppVersion.Set(2.f);
    Installation::Override("packageId", "org.kerbside");
    StartUpdateScreen();
    The<DialogInstance>("Update").DoneOk();
    Step();
    EXPECT_EQ(Links::Opened(),
              std::vector<std::string>{"market://details?id=org.kerbside&referrer=utm_source%3Dupdate_popup"});
}

TEST_F(MenuPromptsTest, StartingOfflineTurnsRateUsOffForGood) {
    constexpr std::string_view Menu = R"(
- {name: Rate, active: false}
- {name: Prompt, DynamicRateUs: {rateUsButton: /Rate}}
- {name: Badge}
- {name: Button, RateUsButton: {starsRequiredBadge: /Badge}}
)";
    Build(Menu);
    Step();
    EXPECT_TRUE(Named("Rate").IsActive());
    EXPECT_TRUE(Named("Button").IsActive());

    Installation::Override("network", "offline");
    Build(Menu);
    Step();
    EXPECT_FALSE(Named("Rate").IsActive());
    EXPECT_FALSE(Named("Badge").IsActive());

    Installation::Override("network", "online");
    Build(Menu);
    Step();
    EXPECT_FALSE(Named("Rate").IsActive());
    EXPECT_FALSE(Named("Button").IsActive());
}

TEST_F(MenuPromptsTest, TheFifthRateUsOccasionRecordsThePrompt) {
    for (int call = 1; call <= 4; ++call) rateuscount::ShowRateUsPopUps();
    EXPECT_EQ(Prefs::GetInt("ratecounter"), 4);
    EXPECT_FALSE(Prefs::Has("OnceRatePopedUp"));
    rateuscount::ShowRateUsPopUps();
    EXPECT_EQ(Prefs::GetInt("OnceRatePopedUp"), 1);
}

TEST_F(MenuPromptsTest, TheShippedScreensLoadAndHideWhatHasNoAddress) {
    Build("- {from: services/FeedbackForm}\n- {from: services/UpdateDialog}");
    Step();
    EXPECT_FALSE(Named("FeedbackForm/Content/Buttons/Submit").IsActive());
    EXPECT_TRUE(Named("FeedbackForm/Content/Nowhere").IsActive());
    EXPECT_FALSE(The<DialogInstance>("UpdateDialog").IsShown());

    Scenes::Load("MoreGames_Menu");
    Step(2);
    EXPECT_FALSE(Named("MoreGames_Menu/Panel/Tiles/Tile1").IsActive());
    EXPECT_TRUE(Named("MoreGames_Menu/Panel/NoGames").IsActive()) << "an empty screen without a word";

    Installation::Override("moreGamesLinks", Node::List{"https://example.org/one"});
    Scenes::Load("MoreGames_Menu");
    Step(2);
    EXPECT_TRUE(Named("MoreGames_Menu/Panel/Tiles/Tile1").IsActive());
    EXPECT_FALSE(Named("MoreGames_Menu/Panel/Tiles/Tile2").IsActive());
    EXPECT_FALSE(Named("MoreGames_Menu/Panel/NoGames").IsActive());

    Installation::Override("network", "offline");
    The<MoreGamesManager>().promoClick1();
    Step();
    EXPECT_TRUE(Links::Opened().empty());
    EXPECT_EQ(DialogManager::Instance->Count, 1) << "no word that the internet is needed";

    Build("- {from: services/Promotions}");
    EXPECT_TRUE(DynamicAlsoPlay::alsoPlay);
    EXPECT_TRUE(VeskPimocaching::pimo);
}

}  // namespace
}  // namespace kerbside
