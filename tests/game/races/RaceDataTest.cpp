#include <set>

#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/races/RaceScreens.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class RaceDataTest : public SceneTest {
protected:
    RaceDataTest() { Build("- {name: Scene}"); }

    static RaceMode Mode(std::vector<std::vector<int>> groups) {
        RaceMode mode;
        mode.name = "RaceMode_9";
        for (std::vector<int>& levels : groups) mode._levelGroups.push_back({std::move(levels)});
        return mode;
    }
    static int Group(const RaceMode& mode, int level) {
        for (size_t g = 0; g < mode._levelGroups.size(); ++g)
            if (std::ranges::count(mode._levelGroups[g].LevelList, level)) return static_cast<int>(g);
        return -1;
    }
    void ProvideOpponent(const std::string& path, const std::string& car) {
        Provide(path, "name: Car\nAIStats: {CarName: " + car + "}\n");
    }
};

// A first race uses the first group, and no two races running use the same group while there is another.
TEST_F(RaceDataTest, SuccessiveRacesNeverRepeatAGroup) {
    const RaceMode mode = Mode({{152, 153}, {154}, {155, 156}});
    int last = Group(mode, mode.GetNextLevelNumber());
    EXPECT_EQ(last, 0);
    std::set<int> used{last};
    for (int i = 0; i < 30; ++i) {
        const int group = Group(mode, mode.GetNextLevelNumber());
        ASSERT_NE(group, -1);
        EXPECT_NE(group, last);
        used.insert(last = group);
    }
    EXPECT_EQ(used.size(), 3u);
}

// The cases that used to draw for ever or read outside the groups: a lone group is used again and again, a stored
// group number beyond the groups (they were changed since) is drawn afresh, and an empty mode or group gives 0.
TEST_F(RaceDataTest, OneGroupStaleNumbersAndEmptyGroupsStillGiveALevel) {
    const RaceMode lone = Mode({{157, 158}});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Group(lone, lone.GetNextLevelNumber()), 0);

    Prefs::SetInt("RaceMode_9_currentLevelGroupNumber", 7);
    Prefs::SetInt("RaceMode_9_prevLevelGroupNumber", 7);
    const RaceMode two = Mode({{152}, {153}});
    const int level = two.GetNextLevelNumber();
    EXPECT_TRUE(level == 152 || level == 153) << level;

    EXPECT_EQ(Mode({}).GetNextLevelNumber(), 0);
    EXPECT_EQ(Mode({{}}).GetNextLevelNumber(), 0);
}

// The opponent never drives the player's own car while another is listed; with only the player's car listed the race
// still gets it, and an empty list gets none.
TEST_F(RaceDataTest, TheOpponentAvoidsThePlayersCarYetAlwaysGetsOne) {
    ProvideOpponent("races/A", "ts_sed_007");
    ProvideOpponent("races/B", "hm_hbk_001");
    MultiplayerLevel race;
    race.AIVehicles = {"races/A", "races/B"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OpponentCarName(race.GetAIVehicle("ts_sed_007").Get()), "hm_hbk_001");

    race.AIVehicles = {"races/A"};
    EXPECT_EQ(OpponentCarName(race.GetAIVehicle("ts_sed_007").Get()), "ts_sed_007");
    race.AIVehicles = {};
    EXPECT_FALSE(race.GetAIVehicle("ts_sed_007"));
}

// Names are drawn among an entry's own names; an entry without names reads as blank rather than failing.
TEST_F(RaceDataTest, OpponentNamesComeFromTheirEntry) {
    AINamesData data;
    data._AllAIPlayers.push_back({.Names = {"Ana", "Bo", "Cy"}});
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(data.GetRandomAIPlayer()->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"Ana", "Bo", "Cy"}));
    data._AllAIPlayers = {AIPlayer{}};
    EXPECT_EQ(data.GetRandomAIPlayer()->Name(), "");
    EXPECT_FALSE(AINamesData{}.GetRandomAIPlayer());
}

}  // namespace
}  // namespace kerbside
