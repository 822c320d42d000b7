/*
 * Checks the game's static settings, which are read by calling them and written with Set(),
 * against the Prefs entries behind them. Some keys are built from other settings, such as the
 * current car or the opponent's car, so the order of writes matters in those tests. Others are
 * computed: counters that follow a count, coin bookings, titles, level numbers and timers. The
 * first fixture starts without a scene; the second builds a GameManager with worlds and levels for
 * values that depend on the player or the selected level.
 */
#include "game/state/VeskGameConstants.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using VeskGameConstantsTest = SceneTest;
using Vesk = VeskGameConstants;

TEST_F(VeskGameConstantsTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(Vesk::ABSOn());
    EXPECT_FALSE(Vesk::isNewUser());
    EXPECT_EQ(Vesk::CurrentCar(), "ts_sed_007");
    EXPECT_EQ(Vesk::MainMenuState(), MENUSTATE::Academy_Menu);
    EXPECT_EQ(Vesk::RewardInterval(), 0.25f);
    EXPECT_EQ(Vesk::LostLevelCount(), -1);
    EXPECT_EQ(Vesk::tiltSensitivity(), 5);
    EXPECT_EQ(Vesk::isCarUnlockPopUpShown(), std::vector<bool>(39, false));
    EXPECT_EQ(Vesk::CarWithinRangePopupShownForCar(), std::vector<int>(49, 0));
}

TEST_F(VeskGameConstantsTest, SettersWriteTheEncodingsAndSurviveARestart) {
    Vesk::ABSOn.Set(false);
    Vesk::gameModePlayed.Set(GameMode::Open_World);
    // The car must be chosen before the sensitivity is set, because the sensitivity's key ends in
    // the current car's name.
    Vesk::CurrentCar.Set("hm_hbk_003");
    Vesk::tiltSensitivity.Set(8);
    Vesk::DayDailyRewardCollected.Set({true});
    EXPECT_EQ(Prefs::GetInt("ABSOn", -1), 0);
    EXPECT_EQ(Prefs::GetString("gameModePlayed"), "Open_World");
    EXPECT_EQ(Prefs::GetFloat("sensitivityhm_hbk_003"), 8.f);
    // tiltSensitivity's setter does not save by itself; the others did.
    Prefs::Save();

    Restart();
    EXPECT_FALSE(Vesk::ABSOn());
    EXPECT_EQ(Vesk::gameModePlayed(), GameMode::Open_World);
    EXPECT_EQ(Vesk::ChapterPlayed(), "freedrive");
    EXPECT_EQ(Vesk::tiltSensitivity(), 8);
    EXPECT_EQ(Vesk::DayDailyRewardCollected(), std::vector<bool>{true});
}

TEST_F(VeskGameConstantsTest, AnUndeclaredNameReadsAsTheDefault) {
    // The list with a comma is not split: it starts with a declared name, yet the whole text reads
    // as the default.
    for (const std::string_view stored : {"academy", "0", "", "Open_World,Academy"}) {
        Prefs::SetString("CurrentGameMode", stored);
        EXPECT_EQ(Vesk::gameMode(), GameMode::Academy) << stored;
    }
}

TEST_F(VeskGameConstantsTest, FixedAndGuardedValues) {
    // Setting this has no effect on what is read: the penalty stays 0.
    Vesk::BlinkersCoinsPenalty.Set(50);
    EXPECT_EQ(Vesk::BlinkersCoinsPenalty(), 0);
    Vesk::SelectedInstructorGroup.Set(-3);
    // The fallback of -1 shows that the setter stored a 0 in place of -3 and did not merely skip
    // the write.
    EXPECT_EQ(Prefs::GetInt("SelectedInstructorGroup", -1), 0);
    Vesk::CoinsSpent.Set(-10);
    EXPECT_EQ(Vesk::CoinsSpent(), 0);
}

TEST_F(VeskGameConstantsTest, VideoCountersFollowTheirCountUntilWritten) {
    EXPECT_EQ(Vesk::FreeDriveUnlockVideoCounter(), 20);
    Vesk::FreeDriveUnlockVideoCount.Set(12);
    EXPECT_EQ(Vesk::FreeDriveUnlockVideoCounter(), 12);
    // Once the counter has a value of its own, a later change of the count from 12 to 30 no longer
    // reaches it.
    Vesk::FreeDriveUnlockVideoCounter.Set(3);
    Vesk::FreeDriveUnlockVideoCount.Set(30);
    EXPECT_EQ(Vesk::FreeDriveUnlockVideoCounter(), 3);

    // The mode is still the default, Academy, so this write must leave the free-drive counter at
    // 3.
    Vesk::SetCurrentChapterUnlockVideoCounter(9);
    EXPECT_EQ(Vesk::FreeDriveUnlockVideoCounter(), 3);
    Vesk::gameMode.Set(GameMode::Open_World);
    Vesk::SetCurrentChapterUnlockVideoCounter(9);
    EXPECT_EQ(Vesk::CurrentChapterUnlockVideoCounter(), 9);
}

TEST_F(VeskGameConstantsTest, SpendsAreBookedAgainstBoughtCoinsFirst) {
    const struct {
        int bought, earned, spend;
        std::string_view source;
        int boughtAfter, earnedAfter;
    } cases[] = {{0, 100, 50, "EARNED", 0, 50},
                 {0, 0, 50, "BOUGHT", 0, 0},
                 {30, 10, 50, "BOUGHT", 0, 0},
                 {80, 10, 50, "BOUGHT", 30, 10},
                 {20, 40, 50, "EARNED", 0, 10}};
    for (const auto& c : cases) {
        Vesk::CoinsBought.Set(c.bought);
        Vesk::CoinsEarned.Set(c.earned);
        // The call does the booking as well as naming the source, so it must run once per spend
        // and before the balances are read.
        EXPECT_EQ(Vesk::IsCoinsBought(c.spend), c.source) << c.bought << " " << c.earned;
        EXPECT_EQ(Vesk::CoinsBought(), c.boughtAfter);
        EXPECT_EQ(Vesk::CoinsEarned(), c.earnedAfter);
    }
}

TEST_F(VeskGameConstantsTest, SmallReckonings) {
    for (const auto& [played, bucket] :
         std::vector<std::pair<int, std::string>>{{0, "10"}, {10, "10"}, {11, "20"}, {60, "60"}, {61, "61+"}}) {
        Vesk::GamePlayCounter.Set(played);
        EXPECT_EQ(Vesk::GetGameplays(), bucket) << played;
    }

    // The multiplier applies to the rewarded coins alone: 1.5 x 5 = 7.5 becomes 8, and the bonus
    // of 10 is added afterwards.
    Vesk::bonusCoinsEarned = 1.5f;
    Vesk::rewardedCoinsEarned = 5;
    Vesk::carbonus = 10;
    EXPECT_EQ(Vesk::totallevelCoinsEarned(), 18);  // 7.5 rounds to even

    EXPECT_TRUE(Vesk::DailyRewardAvailable());
    Prefs::SetInt("currentDay", 30);
    EXPECT_FALSE(Vesk::DailyRewardAvailable());

    for (int draw = 0; draw < 20; ++draw) {
        // Returns only what comes on top of the original amount: a multiplier of 3 on 100 coins
        // gives 200. The multiplier drawn is left in a static, so it must be read after the call.
        const int extra = Vesk::GetMultipliedCoinsAmount(100);
        EXPECT_EQ(extra, 100 * (Vesk::CurrentCoinMultipler - 1));
        EXPECT_GE(Vesk::CurrentCoinMultipler, 2);
        EXPECT_LE(Vesk::CurrentCoinMultipler, 4);
    }
    EXPECT_FLOAT_EQ(Vesk::ApplicationVersion(), 1.2f);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

// Supplies a player and two worlds, with levels 1 to 150 in the first and 151 to 160 in the
// second, so that a level's number within its world differs from its overall number.
class VeskGameConstantsWithGameTest : public SceneTest {
protected:
    VeskGameConstantsWithGameTest() {
        Build(R"(- {name: Game, GameManager: {PlayerSetupMode: FromResources, WorldSetupMode: Automatic,
                 NumberOfAutoCreatedWorlds: 2, LevelSetupMode: Automatic,
                 WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 160}]}})");
    }
};

TEST_F(VeskGameConstantsWithGameTest, ExperienceSetsThePlayersLevelAndTitle) {
    // Setting the experience also updates the player's counter and title, so a GameManager with a
    // player must exist by now.
    Vesk::totalXPCount.Set(11);
    Player& player = *GameManager::Instance->GetPlayer();
    EXPECT_EQ(player.GetCounter("XPLevel").IntAmount(), 11);
    EXPECT_EQ(player.Variables.GetString("SkillLevel")->Value, "Skilled");
    EXPECT_EQ(Vesk::totalXPCount(), 11);
    for (const auto& [experience, title] :
         std::vector<std::pair<int, std::string>>{{0, "Rookie"}, {5, "Rookie"}, {6, "Talented"}, {21, "Experienced"}}) {
        EXPECT_EQ(Vesk::SkillTitle(experience), title) << experience;
    }
}

TEST_F(VeskGameConstantsWithGameTest, NumbersLevelsWithinTheirWorld) {
    GameManager& game = *GameManager::Instance;
    game.Worlds().SetSelected(2);
    // The second world's levels have to become the game's current ones before 155 can be selected
    // among them.
    game.SetLevels(game.Worlds().Selected()->SharedLevels());
    game.Levels().SetSelected(155);
    // Level 155 is the fifth of a world that begins at 151.
    EXPECT_EQ(Vesk::CurrentLevelNumber(), 5);
    EXPECT_EQ(Vesk::GetCurrentChapterFormattedString(), "Chapter 2:5");
}

TEST_F(VeskGameConstantsWithGameTest, TheFirstLevelsHaveTheirOwnInterstitialTimer) {
    GameManager& game = *GameManager::Instance;
    game.Levels().SetSelected(3);
    EXPECT_EQ(Vesk::InterstitialTimer(), 90);
    game.Levels().SetSelected(4);
    EXPECT_EQ(Vesk::InterstitialTimer(), 60);
    // With the switch off, even level 1 gets the common 60 instead of the 90 of the first three
    // levels.
    Vesk::isDynamicInterstitialTimer.Set(0);
    game.Levels().SetSelected(1);
    EXPECT_EQ(Vesk::InterstitialTimer(), 60);
}

TEST_F(VeskGameConstantsWithGameTest, UnlockingCarsAndTheirColours) {
    Vesk::UnlockCar("hm_hbk_003");
    EXPECT_EQ(Prefs::GetInt("CarIsUnlock_hm_hbk_003"), 1);
    // The fallback of -1 shows that the achievement's entry exists with the value 0 after the
    // unlock.
    EXPECT_EQ(Prefs::GetInt("ACH_Owned_it", -1), 0);
    EXPECT_FALSE(Prefs::Has("hm_hbk_003_colorUnlocked_1"));

    Vesk::UnlockCarColors(Vesk::DefaultCar);
    EXPECT_FALSE(Prefs::Has("ts_sed_007_colorUnlocked_1"));
    // Colours open only while this switch is on; the same call one step earlier wrote nothing.
    Vesk::isUnlockingCarUnlockColors.Set(1);
    Vesk::UnlockCarColors(Vesk::DefaultCar);
    EXPECT_EQ(Prefs::GetInt("ts_sed_007_colorUnlocked_3"), 1);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

TEST_F(VeskGameConstantsWithGameTest, PutsTheLessonsSceneSecondAmongItsCityParts) {
    Vesk::LevelSceneToLoad = "Level_7";
    // The selected level names no map parts here, so the common city stands in and the lesson's
    // scene goes second.
    EXPECT_EQ(Vesk::CityPartsToLoad(), (std::vector<std::string>{"Roadsign_City_Common", "Level_7"}));

    // Level data must be provided before the game is built again, because FromResources reads it
    // while setting up the levels.
    Provide("Level/Level_2", "{type: AcademyLevel, MapParts: [A, B]}");
    Provide("Level/Level_3", "{type: AcademyLevel, MapParts: []}");
    Restart();
    Build(R"(- {name: Game, GameManager: {LevelSetupMode: FromResources, NumberOfAutoCreatedLevels: 3}})");
    GameManager::Instance->Levels().SetSelected(2);
    // The lesson's scene is inserted after the first part, not appended: A, Level_7, B.
    EXPECT_EQ(Vesk::CityPartsToLoad(), (std::vector<std::string>{"A", "Level_7", "B"}));
    // An empty list of parts counts as none, which brings back the common city.
    GameManager::Instance->Levels().SetSelected(3);
    EXPECT_EQ(Vesk::CityPartsToLoad(), (std::vector<std::string>{"Roadsign_City_Common", "Level_7"}));
}

TEST_F(VeskGameConstantsTest, TheOpponentsColourIsKeptPerOpponentCar) {
    EXPECT_EQ(Vesk::OpponentCar(), "ts_sed_007");  // no opponent chosen
    Build("- {name: Rival, AIStats: {CarName: ts_bus_001}}");
    // From here on the opponent's car is read from this object's AIStats, and the colour's key
    // changes with it.
    Vesk::OpponentCarPrefab = Object::Find("Rival");
    EXPECT_EQ(Vesk::OpponentCar(), "ts_bus_001");
    EXPECT_EQ(Vesk::OpponentCarColorNo(), 0);
    Vesk::OpponentCarColorNo.Set(3);
    EXPECT_EQ(Prefs::GetInt("AI_ts_bus_001_colorNo", -1), 3);
    // Without an opponent the name falls back to ts_sed_007, for which no colour was stored, so
    // the 3 of the bus must not show.
    Vesk::OpponentCarPrefab = {};
    EXPECT_EQ(Vesk::OpponentCarColorNo(), 0) << "another opponent car keeps its own";
}

}  // namespace
}  // namespace kerbside
