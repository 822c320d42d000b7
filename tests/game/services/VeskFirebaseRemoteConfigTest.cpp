/*
 * Checks how values from a remote JSON document reach the game's constants, the coin balance and
 * the price of a world. A test first calls `Serve` to publish a document and set its address, then
 * `StartServices` to build the scene and step frames until `valsSet` turns true. Values are copied
 * in a fixed order, so a bad one leaves those after it untouched. The last test restarts the game
 * to see that a copied price was stored.
 */
#include "game/services/VeskFirebaseRemoteConfig.h"

#include <thread>

#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

// Mixes plain numbers with numbers in quotes, as both must be understood. The empty star list is
// there on purpose to break off the copy.
constexpr std::string_view Configuration = R"({"DefaultCoins_balance": 500, "reward_interval": 900,
    "UnlockFreeDrive_coins": "12000", "medal_coins_reward": "10,20", "rewards": "1,2,3",
    "medal_blueprints_reward": "5,6", "unlock_medal_stars": "", "interstitial_timer": 45})";

class VeskFirebaseRemoteConfigTest : public SceneTest {
protected:
    void Serve(std::string_view body) {
        // The handler keeps its own string because it runs after `Serve` has returned, when the
        // text behind the view may be gone.
        server.Server().Get("/config", [body = std::string(body)](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(body, "application/json");
        });
        server.Start();
        Installation::Override("remoteConfigUrl", server.Url("/config"));
    }
    void StartServices() {
        Provide("scenes/MainScene", "- {name: Main}");
        Build(R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{Min: 1, Max: 3}, {Min: 4, Max: 5}]}}
- {name: Services, FirebaseHelper: {}, VeskFirebaseRemoteConfig: {}}
)");
        // The loopback server answers in real time, so the frames wait for it a little.
        for (int frame = 0; frame < 1000 && !VeskFirebaseRemoteConfig::instance->valsSet; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LoopbackServer server;
};

TEST_F(VeskFirebaseRemoteConfigTest, CopiesTheValuesOnceAndUntilABadList) {
    Serve(Configuration);
    StartServices();
    ASSERT_TRUE(VeskFirebaseRemoteConfig::instance->valsSet);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 500);
    EXPECT_EQ(Vesk::AdditionalGiveAwayCoins(), 500);
    // The interval is divided by 3600 on the way: 900 / 3600 = 0.25.
    EXPECT_FLOAT_EQ(Vesk::RewardInterval(), 0.25f);
    EXPECT_EQ(Vesk::InterstitialTimer_Default(), 45);
    EXPECT_EQ(Vesk::unlockFreeDriveCoins(), 12000);
    // The same remote value also becomes the price of the second world, so the constant and the
    // world must agree.
    EXPECT_EQ(GameManager::Instance->Worlds().GetItem(2)->ValueToUnlock, 12000);
    EXPECT_EQ(Vesk::Rewards, (std::vector<int>{1, 2, 3}));
    // The empty medal-star list stops the copy after the blueprints and before the medal coins.
    EXPECT_EQ(Vesk::medalBluePrints[1], 6);
    // The list "5,6" fills only places 0 and 1; place 2 keeps the value it had before.
    EXPECT_EQ(Vesk::medalBluePrints[2], 2);
    EXPECT_EQ(Vesk::medalCoins[0], 100);
    EXPECT_FALSE(Prefs::Has("unlock_chapter_coins_Open_World"));
}

TEST_F(VeskFirebaseRemoteConfigTest, WithoutAnAddressNothingIsCopied) {
    StartServices();
    EXPECT_FALSE(VeskFirebaseRemoteConfig::instance->valsSet);
    // The built-in default, which differs from the 45 in the served document.
    EXPECT_EQ(Vesk::InterstitialTimer_Default(), 60);
}

TEST_F(VeskFirebaseRemoteConfigTest, ARemotePriceHoldsOfflineAfterARestart) {
    // No list is empty here, so the copy is not cut short as in the first test.
    Serve(R"({"UnlockFreeDrive_coins": 12000, "rewards": "100", "medal_blueprints_reward": "0",
              "unlock_medal_stars": "6", "medal_coins_reward": "100"})");
    StartServices();
    ASSERT_EQ(GameManager::Instance->Worlds().GetItem(2)->ValueToUnlock, 12000);

    Restart();
    // With no address and no network, the price after the restart can come only from what the
    // first run stored.
    Installation::Override("remoteConfigUrl", "");
    Installation::Override("network", "offline");
    StartServices();
    EXPECT_FALSE(VeskFirebaseRemoteConfig::instance->valsSet);
    EXPECT_EQ(Vesk::unlockFreeDriveCoins(), 12000);
    EXPECT_EQ(GameManager::Instance->Worlds().GetItem(2)->ValueToUnlock, 12000);
}

}  // namespace
}  // namespace kerbside
