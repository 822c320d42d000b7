// A won lesson's stars and coins, a race's tie-break, and the health bar's guard.
#include "support/SceneTest.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/races/RaceOpponent.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Checks how a lesson or race is judged: stars from the health left, coins from the level's bonus,
// and the winner from points and finish times. SetUp builds one world of ten levels, selects level
// 4 and stores the coin tables before it steps. Win sets the health and the bonus, then ends the
// lesson through the hub. Scores and finish times live in shared static state, so the race tests
// set each value they depend on.
class OutcomeTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("scenes/InterimScreen", "- {name: Interim}");
        Provide("scenes/HUD", R"(
- name: HUD
  UIManager: {healthCountText: ./Count, DamageFill: ./Fill}
  children:
    - {name: Count, Text: {}}
    - {name: Fill, Image: {}}
)");
        Build(R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: Automatic,
                             WorldLevelNumbers: [{Min: 1, Max: 10}]}}
- {name: Hub, GamePlayManager: {}}
)");
        GameManager::Instance->Levels().SetSelected(4);
        // The tables are indexed from 0, so the fourth entry belongs to level 4. All three star
        // tables hold 5, which leaves the bonus as the only thing that varies the coins.
        PrefArrayCodec::SetIntArray("Academy_star_1", {0, 0, 0, 5});
        PrefArrayCodec::SetIntArray("Academy_star_2", {0, 0, 0, 5});
        PrefArrayCodec::SetIntArray("Academy_star_3", {0, 0, 0, 5});
        Step();
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    void Win(int health, int maxHealth, float bonus) {
        PrefArrayCodec::SetFloatArray("Academy_level_bonus", {1, 1, 1, bonus});
        hub().maxDamage = maxHealth;
        // Despite its name, currentDamage holds the health left: 5 of 5 earns three stars.
        hub().currentDamage = health;
        hub().WinTheGame();
        Step();
    }
};

TEST_F(OutcomeTest, StarsFollowTheHealthLeftAndCoinsRoundHalvesToEven) {
    struct Case {
        int health, maxHealth;
        float bonus;
        int stars, coins;
    };
    // The coins are 5 times the bonus: 5 x 1.5 = 7.5 rounds to 8, but 5 x 0.5 = 2.5 rounds to 2,
    // since halves go to the even number.
    const Case cases[] = {{5, 5, 1.5f, 3, 8}, {2, 3, 0.5f, 2, 2}, {1, 3, 1, 1, 5}};
    for (const Case& c : cases) {
        // Winning ends the lesson, so each case needs a newly built scene.
        SetUp();
        const int before = ScoreManager::GetCoinBalance();
        Win(c.health, c.maxHealth, c.bonus);
        EXPECT_EQ(VeskGameConstants::currentStarCount, c.stars) << c.health << "/" << c.maxHealth;
        EXPECT_EQ(ScoreManager::GetCoinBalance() - before, c.coins) << c.health << "/" << c.maxHealth;
        EXPECT_TRUE(Scenes::IsLoaded("InterimScreen"));
    }
    // The last case earned one star, so a 3 here shows that a poorer result does not overwrite a
    // better one.
    EXPECT_EQ(Prefs::GetInt("Level_4_stars"), 3) << "the best result is kept";
}

TEST_F(OutcomeTest, ARevivedLessonThatIsWonCountsAsAWin) {
    VeskGameConstants::gameOverByDamage = true;
    VeskGameConstants::gameOverByPedestrian = true;
    UIManager::ui->ReviveVehicle();
    EXPECT_FALSE(VeskGameConstants::gameOverByDamage);
    EXPECT_FALSE(VeskGameConstants::gameOverByPedestrian);
    // A revive restores full health as well as clearing both reasons for losing.
    EXPECT_EQ(hub().currentDamage, hub().maxDamage);
}

TEST_F(OutcomeTest, AHealthBarWithoutAMaximumIsEmptyRatherThanUndefined) {
    // Dividing 0 by 0 would give a fill that is not a number, so the bar has to handle a maximum
    // of 0 separately.
    hub().maxDamage = 0;
    hub().currentDamage = 0;
    UIManager::ui->UpdateDamage();
    EXPECT_EQ(The<Image>("Fill").FillAmount(), 0);
    EXPECT_EQ(The<Text>("Count").GetText(), "0/0");
}

TEST_F(OutcomeTest, ATieGoesToTheFinisherOverAnOpponentStillOnTheRoad) {
    hub().maxDamage = 3;
    hub().currentDamage = 3;
    ScoreManager::SetPlayerPointsBalance(0);
    ScoreManager::SetAIPointsBalance(4);  // the player's full health earns 4 too
    VeskGameConstants::PlayerFinishTime = TimeSpan::FromSeconds(70);
    // An empty time means not finished. Both sides come to 4 points, so the finish times decide.
    VeskGameConstants::AIFinishTime = {};
    EXPECT_TRUE(hub().isPlayerWinner());

    // Judging adds the player's health points to the stored balance, so both balances are set
    // again before the second verdict.
    ScoreManager::SetPlayerPointsBalance(0);
    ScoreManager::SetAIPointsBalance(4);
    VeskGameConstants::PlayerFinishTime = {};
    EXPECT_FALSE(hub().isPlayerWinner()) << "a player who has not finished wins no tie";
}

// The opponent's health left is counted when the race is judged, as the player's is: an opponent that kept more of
// its health beats a player who earned the same points on the road.
TEST_F(OutcomeTest, TheOpponentsHealthLeftCountsWhenTheRaceIsJudged) {
    // The opponent starts with all 3 health left, worth 3 x 2 = 6, so its 5 points become 11
    // against the player's 5 + 2 = 7.
    Build("- {name: Opponent, AIStats: {MaxHealth: 3}}", LoadMode::Additive);
    VeskGameConstants::HealthPoint.Set(2);
    hub().maxDamage = 4;
    hub().currentDamage = 1;  // the player earns 1 x 2
    ScoreManager::SetPlayerPointsBalance(5);
    ScoreManager::SetAIPointsBalance(5);
    // The player finishes 20 s earlier and still loses: time only settles equal points.
    VeskGameConstants::PlayerFinishTime = TimeSpan::FromSeconds(70);
    VeskGameConstants::AIFinishTime = TimeSpan::FromSeconds(90);
    EXPECT_FALSE(hub().isPlayerWinner());
    EXPECT_EQ(ScoreManager::GetAIPointsBalance(), 11);
    EXPECT_EQ(ScoreManager::GetPlayerPointsBalance(), 7);
}

}  // namespace
}  // namespace kerbside
