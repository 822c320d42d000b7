/*
 * Checks how the static balance functions share their numbers with the player's counters and with
 * Prefs. The fixture builds a GameManager first because the balances are compared with its player.
 * Setting and updating differ: for keys, a set writes the balance's own key, and an update also
 * brings the player's state into line.
 */
#include "game/state/ScoreManager.h"

#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/state/VeskGameConstants.h"
#include "providers/gameservices/GameServicesProvider.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ScoreManagerTest : public SceneTest {
protected:
    ScoreManagerTest() { Build("- {name: Game, GameManager: {}}"); }
    Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
};

TEST_F(ScoreManagerTest, CoinsGoThroughTheCounterIntoTheirKey) {
    ScoreManager::UpdateCoinBalance(30);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), ThePlayer().Coins());
    // Spending more than is there stops at 0, and the fallback of -1 proves that this 0 was really
    // stored.
    ScoreManager::UpdateCoinBalance(-50);
    EXPECT_EQ(ThePlayer().Coins(), 0);
    EXPECT_EQ(Prefs::GetInt("coinbalance", -1), 0);
}

TEST_F(ScoreManagerTest, SettingABalanceWritesOnlyItsKey) {
    ScoreManager::SetKeysBalance(3);
    EXPECT_EQ(Prefs::GetInt("keybalance"), 3);
    EXPECT_EQ(Prefs::GetInt("P0.CI.Keys", 0), 0);  // the player's own state is not written
    // An update by 0 changes no amount but still carries the balance of 3 into the player's own
    // key.
    ScoreManager::UpdateKeysBalance(0);
    EXPECT_EQ(Prefs::GetInt("P0.CI.Keys"), 3);
}

TEST_F(ScoreManagerTest, RacePointsLiveOnlyInThePlayersState) {
    ScoreManager::SetPlayerPointsBalance(7);
    ScoreManager::UpdateAIPointsBalance(2);
    EXPECT_EQ(Prefs::GetInt("P0.CI.PlayerPoints"), 7);
    EXPECT_EQ(ScoreManager::GetAIPointsBalance(), 2);
    Restart();
    // The new player must pick its points up from the stored state, since Restart() ended the
    // first one.
    Build("- {name: Game, GameManager: {}}");
    EXPECT_EQ(ScoreManager::GetPlayerPointsBalance(), 7);
}

TEST_F(ScoreManagerTest, TwentyBlueprintsEarnTheCollectorsAchievement) {
    GameServicesProvider::Current().SignIn([](bool, const std::string&) {});
    const std::string id = VeskGameConstants::Id(VeskGameConstants::ACH_Blueprint_collector);
    // The balance goes 10, 15, 20: at 15 the achievement must still be locked, at 20 it must be
    // open.
    ScoreManager::SetBluePrintsBalance(10);
    ScoreManager::UpdateBluePrintBalance(5);
    EXPECT_FALSE(GameServicesProvider::Current().IsUnlocked(id));
    ScoreManager::UpdateBluePrintBalance(5);
    EXPECT_TRUE(GameServicesProvider::Current().IsUnlocked(id));
    EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 20);
}

}  // namespace
}  // namespace kerbside
