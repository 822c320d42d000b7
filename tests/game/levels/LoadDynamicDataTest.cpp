/*
 * A JSON file of lesson tuning is read when the component starts and ends up in the prefs as one
 * array per value. Ship puts a file in place and has to come before Start, which builds the
 * component; without Ship the installed file is read. The version in the file is compared with the
 * stored one to decide whether the cache is written.
 */
#include "game/levels/LoadDynamicData.h"

#include "engine/platform/Prefs.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class LoadDynamicDataTest : public SceneTest {
protected:
    void Ship(std::string_view json) { ProvideBytes("Academy_level_data_1_1.json", std::string(json)); }
    LoadDynamicData& Start() {
        Build("- {name: Data, LoadDynamicData: {}}");
        return *LoadDynamicData::dynamicData;
    }
};

TEST_F(LoadDynamicDataTest, CachesEveryLessonsTuningAsArraysOf150) {
    Ship(R"({"Version": 1, "1": {"Star_1": "120", "Star_2": 99.9, "Star_3": "abc", "Rules": 4,
             "Level_Bonus": 1.5}, "151": {"Star_1": 7}, "NOVICE_KeysReward": 2})");
    Start();
    // Lesson n is stored at index n - 1, so the key "1" fills entry 0. Numbers may come as text,
    // 99.9 is cut to 99, and "abc" gives 0. The key "151" does not lengthen the array, and lessons
    // that the file lacks, such as number 42 at index 41, read 0.
    const std::vector<int> star1 = PrefArrayCodec::GetIntArray("Academy_star_1");
    ASSERT_EQ(star1.size(), 150u);
    EXPECT_EQ(star1[0], 120);
    EXPECT_EQ(PrefArrayCodec::GetIntArray("Academy_star_2")[0], 99);
    EXPECT_EQ(PrefArrayCodec::GetIntArray("Academy_star_3")[0], 0);
    EXPECT_EQ(PrefArrayCodec::GetIntArray("Academy_rules")[41], 0);
    EXPECT_EQ(PrefArrayCodec::GetFloatArray("Academy_level_bonus")[0], 1.5f);
    EXPECT_EQ(Prefs::GetInt("NOVICE_KeysReward"), 2);
    // The default of -1 tells a stored 0 from a missing key: a grade without a reward in the file
    // is still written, as 0.
    EXPECT_EQ(Prefs::GetInt("EXPERT_KeysReward", -1), 0);
    EXPECT_EQ(VeskGameConstants::dynamicVersionAcademy(), 1.f);
}

TEST_F(LoadDynamicDataTest, AnOlderFileLeavesTheCacheAlone) {
    VeskGameConstants::dynamicVersionAcademy.Set(3);
    Ship(R"({"Version": 2, "1": {"Star_1": 5}})");
    LoadDynamicData& data = Start();
    EXPECT_FALSE(Prefs::Has("Academy_star_1"));
    // Version 3 equals the stored version and is taken, so only a lower number is turned away.
    Ship(R"({"Version": 3, "1": {"Star_1": 5}})");
    data.LoadValuesOffline();
    EXPECT_EQ(PrefArrayCodec::GetIntArray("Academy_star_1")[0], 5);
}

TEST_F(LoadDynamicDataTest, ShipsAFileForEveryLesson) {
    Start();
    const std::vector<int> rules = PrefArrayCodec::GetIntArray("Academy_rules");
    ASSERT_EQ(rules.size(), 150u);
    EXPECT_GT(PrefArrayCodec::GetIntArray("Academy_star_3")[0], 0);
}

}  // namespace
}  // namespace kerbside
