/*
 * Follows the start of the game from the boot scene through the loading bar and the title to the
 * consent dialog, and from there to the menu or the first lesson. Several tests launch the game's
 * own scenes, step until an expected scene is loaded and then act as the player would. Prefs
 * decide the way: with FTUE_Level1 stored the title leads to the menu, without it to the first
 * lesson. Scene loads are counted by name, which shows a scene loaded twice.
 */
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/services/FirebaseHelper.h"
#include "game/shell/Intro.h"
#include "game/shell/LoadingCircle.h"
#include "game/shell/MenuStates.h"
#include "game/shell/ShowVeskGDPRPopup.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class StartupTest : public SceneTest {
protected:
    StartupTest() { CountLoads(); }

    void CountLoads() {
        Scenes::Loaded().AddListener(nullptr, std::function<void(const std::string&, LoadMode)>(
                                                  [this](const std::string& name, LoadMode) { ++loads[name]; }));
    }
    /// Runs frames until the scene is up; false after a minute of game time.
    bool RunUntil(std::string_view scene) {
        // At 30 frames a second 1800 frames make the minute. The limit keeps a start that does not
        // arrive from running on without end.
        for (int frame = 0; frame < 1800; ++frame) {
            if (Scenes::IsLoaded(scene)) return true;
            Step();
        }
        return false;
    }
    /// The first scene as shipped, from a standing start of the run.
    void Launch() {
        // These values live outside the scenes and survive a load, so they are put back to how a
        // fresh start finds them.
        FirebaseHelper::IsFirebaseInited = false;
        Vesk::SetPreviousScene("");
        Vesk::SetCurrentScene("");
        MenuBottomToggle::currentLoadedMenuScene.clear();
        Scenes::Load("Boot");
        Step();
    }
    void AcceptConsent() {
        ShowVeskGDPRPopup::instance->popup->DoneOk();
        Step(2);
    }

    std::map<std::string, int> loads;
};

TEST_F(StartupTest, TheBarFinishesOnlyWithTheSecondReportAndLoadsTheTitleOnce) {
    Provide("scenes/Intro", "- {name: Title}");
    Build("- {name: Bar, LoadingCircle: {}}");
    StepSeconds(30);
    // Left to itself the bar is allowed only as far as 0.70, even after 30 seconds; the second
    // report, given below by hand, lets it finish.
    EXPECT_FLOAT_EQ(LoadingCircle::instance->LoadedTo(), 0.70f);
    EXPECT_LT(LoadingCircle::instance->t, 0.98f);
    EXPECT_FALSE(Scenes::IsLoaded("Intro"));

    LoadingCircle::instance->UpdateLoadedTo("from outside");
    EXPECT_TRUE(RunUntil("Intro"));
    // Thirty more frames give a second load of the title time to show up in the count.
    Step(30);
    EXPECT_EQ(loads["Intro"], 1);
    EXPECT_FALSE(LoadingCircle::instance) << "the bar removes itself once the title is up";
}

TEST_F(StartupTest, TheShippedStartReachesTheTitleByItselfAndTheMenuThroughConsent) {
    Launch();
    ASSERT_TRUE(RunUntil("Intro"));
    EXPECT_EQ(loads["MainScene"], 1);
    EXPECT_EQ(loads["Intro"], 1);
    EXPECT_EQ(Vesk::SessionCounter(), 1);
    EXPECT_TRUE(Vesk::isNewUser());

    // Marks the first lesson as already offered, so that consent leads to the menu.
    Prefs::SetString("FTUE_Level1", "oneTime");
    Named("Title").Get<Intro>()->TapToContinue();
    EXPECT_TRUE(ShowVeskGDPRPopup::instance->IsShown());
    EXPECT_TRUE(Vesk::VeskGDPRPopupShown()) << "shown counts as asked, accepted or not";
    AcceptConsent();
    EXPECT_TRUE(RunUntil("Menu"));
    EXPECT_TRUE(RunUntil("Academy_Menu"));
}

TEST_F(StartupTest, ARestartKeepsTheConsentAndCountsTheSession) {
    Launch();
    ASSERT_TRUE(RunUntil("Intro"));
    Prefs::SetString("FTUE_Level1", "oneTime");
    Named("Title").Get<Intro>()->TapToContinue();
    AcceptConsent();
    ASSERT_TRUE(RunUntil("Menu"));

    Restart();
    CountLoads();
    Launch();
    ASSERT_TRUE(RunUntil("Intro"));
    Step();
    EXPECT_EQ(Vesk::SessionCounter(), 2);
    EXPECT_FALSE(Vesk::isNewUser());
    EXPECT_FALSE(Named("Consent").IsActiveSelf()) << "the consent dialog is not offered again";
    Named("Title").Get<Intro>()->TapToContinue();
    EXPECT_TRUE(RunUntil("Menu"));
}

TEST_F(StartupTest, TheFirstPlayGoesFromConsentIntoTheFirstLesson) {
    Provide("scenes/Roadsign_City_Common", "- {name: City}");
    Provide("scenes/Level_1", "- {name: Lesson}");
    Launch();
    ASSERT_TRUE(RunUntil("Intro"));
    // Starts from another state, so that the academy state checked below is seen to be set on the
    // way into the lesson.
    Vesk::MainMenuState.Set(MENUSTATE::Shop_Menu);
    Named("Title").Get<Intro>()->TapToContinue();
    AcceptConsent();
    EXPECT_TRUE(RunUntil("Level_1"));
    EXPECT_TRUE(Prefs::Has("FTUE_Level1"));
    EXPECT_EQ(Vesk::MainMenuState(), MENUSTATE::Academy_Menu);
    EXPECT_EQ(Prefs::GetInt("academy_played"), 1);
}

TEST_F(StartupTest, StayingFromTheExitPanelBeforeConsentAsksForItRatherThanStartingALesson) {
    Launch();
    ASSERT_TRUE(RunUntil("Intro"));
    Intro& title = *Named("Title").Get<Intro>();
    title.isDelay = true;
    Input::Inject(KeyEvent{Key::Escape, true});
    Step(2);
    ASSERT_TRUE(Named("ExitGame/Panel").IsActiveSelf());
    title.ExitGameNo();
    // Gives the title time to act after the panel is left. Without consent it has to ask for it,
    // and no lesson may be loading or marked as offered.
    StepSeconds(3.5f);
    EXPECT_TRUE(ShowVeskGDPRPopup::instance->IsShown());
    EXPECT_FALSE(Scenes::IsLoaded("LoadingParts"));
    EXPECT_FALSE(Prefs::Has("FTUE_Level1"));
}

TEST_F(StartupTest, TheLanguageFollowsTheLocaleUnlessThePlayerChoseOne) {
    struct Case {
        std::string locale, expected;
    };
    // fil_PH begins with the letters fi, so a match on two letters alone would take Filipino for
    // Finnish.
    for (const Case& each : {Case{"fi_FI", "Finnish"}, Case{"fil_PH", "Filipino"}, Case{"ms_MY", "Malay"},
                             Case{"kk_KZ", "Kazakh"}, Case{"en_GB", "English"}}) {
        EXPECT_EQ(LoadingCircle::LanguageForLocale(each.locale, "English"), each.expected) << each.locale;
    }

    // The player's choice is stored before the bar starts. It decides the language shown, while
    // systemLanguage still holds English.
    Prefs::SetString("Language", "Russian");
    Build("- {name: Bar, LoadingCircle: {}}");
    EXPECT_EQ(GlobalLocalisation::Language(), "Russian");
    EXPECT_EQ(Vesk::systemLanguage, "English");
}

}  // namespace
}  // namespace kerbside
