/*
 * Checks what the win screen does with the player's star total: a new experience level with its
 * coin bonus, and a medal with its own prize. Each test calls Open with a star count, then reads
 * the result from three places: the screen's texts and panels, the shared statics of
 * VeskGameConstants, and the stored preferences. Collecting goes through the managers themselves,
 * and the coin balance shows what was really paid.
 */
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/results/ExperienceLevels.h"
#include "game/results/MedalUnlockManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The win screen's experience and medal parts alone, on a player with `stars` stars after a lesson of 120 coins.
class ExperienceTest : public SceneTest {
protected:
    // The star count goes in between the two builds, so the win screen's managers find it already
    // set when they start. The second build is additive because the GameManager of the first has
    // to stay.
    void Open(int stars) {
        VeskGameConstants::rewardedCoinsEarned = 120;
        VeskGameConstants::bonusCoinsEarned = 1;
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        VeskGameConstants::totalStarCount.Set(stars);
        Build(R"(
- name: Win
  InterimScreenXPManager: {XPPanel: ./Panel, XPLevelText: ./Level, BonusCoinsText: ./Bonus}
  MedalUnlockManager: {MedalPanel: ./Medal, coinText: ./Coins, bluePrintsText: ./Blueprints}
  ParticleSpawner: {_particleSystems: [./Confetti]}
  children:
    - {name: Confetti}
    - {name: Panel, active: false}
    - {name: Medal, active: false}
    - {name: Level, Text: {}}
    - {name: Bonus, Text: {}}
    - {name: Coins, Text: {}}
    - {name: Blueprints, Text: {}}
)",
              LoadMode::Additive);
    }
    std::string TextOf(std::string_view name) { return The<Text>(name).GetText(); }
};

TEST_F(ExperienceTest, TenStarsMakeALevelWhoseBonusIsPaidOnceHoweverOftenItIsCollected) {
    Open(10);
    ASSERT_TRUE(Object::Find("Confetti(Clone)"));
    EXPECT_TRUE(Named("Win/Panel").IsActive());
    EXPECT_EQ(TextOf("Win/Level"), "2");
    EXPECT_EQ(TextOf("Win/Bonus"), "150");  // 1.25 x 120, down to a multiple of ten
    // The count matches the level shown, while the stored currentXPValue checked at the end is one
    // lower: 1 is kept for level 2.
    EXPECT_EQ(VeskGameConstants::totalXPCount(), 2);
    InterimScreenXPManager& experience = *InterimScreenXPManager::_inst;
    experience.GiveBonus();
    // A second collection adds nothing, so the balance stays at 150 instead of reaching 300.
    experience.GiveBonus();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 150);
    StepSeconds(1.2f);
    EXPECT_FALSE(Object::Find("Confetti(Clone)"));  // collecting ends the celebration
    EXPECT_FALSE(Named("Win/Panel").IsActive());
    EXPECT_EQ(Prefs::GetInt("currentXPValue"), 1);
}

TEST_F(ExperienceTest, AScreenWithoutANewLevelShowsNoPanel) {
    // A stored 2 stands for level 3, which is also what 29 stars give, so there is nothing new to
    // celebrate.
    Prefs::SetInt("currentXPValue", 2);
    Open(29);
    EXPECT_FALSE(Named("Win/Panel").IsActive());
    EXPECT_EQ(TextOf("Win/Level"), "3");
    EXPECT_FALSE(VeskGameConstants::isIntroXPAnimPlayed);
}

TEST_F(ExperienceTest, OneMedalAScreenEvenPastSeveralThresholds) {
    Open(55);
    EXPECT_EQ(VeskGameConstants::MedalCount(), 1);
    EXPECT_TRUE(Named("Win/Medal").IsActive());
    EXPECT_EQ(TextOf("Win/Coins"), "100");
    EXPECT_FALSE(Named("Win/Blueprints").IsActive());  // the first medal pays no blueprints
    The<MedalUnlockManager>("Win").CollectButton();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100);
    Restart();
    // The same 55 stars earn the second medal on the next screen, because the medal count outlives
    // the restart and each screen hands out one.
    Open(55);
    EXPECT_EQ(VeskGameConstants::MedalCount(), 2);
    EXPECT_EQ(TextOf("Win/Blueprints"), "1");
}

}  // namespace
}  // namespace kerbside
