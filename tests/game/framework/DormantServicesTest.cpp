/*
 * Exercises the social, networking and coin demo components, which work here without any real
 * service behind them. The lobby tests feed broadcasts in by hand through SetupLocalNetworking,
 * which fills the server list of NetworkPlayManager, and let time pass so that silent games
 * expire. One of them runs with no network at all, the other with a fake that stands in for both
 * network and discovery. The coin test prepares the game and level first and adds the spawner
 * afterwards.
 */
#include "game/framework/dormant/DormantServices.h"
#include "game/framework/dormant/NetworkPlay.h"

#include "engine/ui/Text.h"
#include "game/framework/dormant/DemoComponents.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class DormantServicesTest : public SceneTest {};

TEST_F(DormantServicesTest, SocialSwitchesShowTheirNotMetSide) {
    // Friends starts active and Invite inactive, the reverse of what is expected, so both objects
    // have to be switched for the test to pass.
    Build(R"(
- {name: Sdk, EnableIfSocialSdkPresent: {ConditionMetGameObject: ../Friends, ConditionNotMetGameObject: ../Invite}}
- {name: Friends}
- {name: Invite, active: false}
)");
    EXPECT_FALSE(Named("Friends").IsActiveSelf());
    EXPECT_TRUE(Named("Invite").IsActiveSelf());
    EXPECT_EQ((HighScore{"7", "Sam", 120}).ToString(), "HighScore: 7, Sam: 120");
}

TEST_F(DormantServicesTest, TheLobbyForgetsAGameThatFallsSilent) {
    Build(R"(
- {name: Lobby, NetworkPlayManager: {}, SetupLocalNetworking: {}}
- name: Setup
  NetworkGameSetupInterfaceManager: {Message: ./Message}
  children: [{name: Message, UiRect: {}, Text: {}}]
)");
    NetworkPlayManager& lobby = *NetworkPlayManager::Instance;
    int changes = 0;
    lobby.OnServerListChanged.AddListener(nullptr, [&] { ++changes; });
    SetupLocalNetworking& discovery = The<SetupLocalNetworking>("Lobby");
    discovery.ReceivedBroadcast("10.0.0.2", "Sam's town");
    discovery.ReceivedBroadcast("10.0.0.3", "Ali's town");
    StepSeconds(1.5f);
    // A repeated broadcast renews the game. At 2.5 seconds the first address has been silent for 1
    // second and the second for 2.5, so just the second is dropped.
    discovery.ReceivedBroadcast("10.0.0.2", "Sam's town");
    StepSeconds(1);
    // Called by hand, because no discovery is running here that would refresh the list.
    EXPECT_TRUE(lobby.DropExpiredServers());
    EXPECT_EQ(lobby.NetworkDiscoveryServers.size(), 1u);
    EXPECT_TRUE(lobby.NetworkDiscoveryServers.contains("10.0.0.2"));
    // Three broadcasts and one drop raise the event just twice, so not each of them counts as a
    // change.
    EXPECT_EQ(changes, 2);

    // The game brings no network, so the lobby cannot start.
    NetworkGameSetupInterfaceManager::Instance->JoinGame();
    // A failed start is reported to the player in the text object that the Message field points
    // to.
    EXPECT_EQ(The<Text>("Setup/Message").GetText(), "Error starting client. Try again later.");
}

/// A network that hands out one client per start and a discovery that runs until told to stop.
struct FakeNetwork : LobbyNetwork, LobbyDiscovery {
    std::shared_ptr<LobbyClient> StartHost() override { return Started("host"); }
    void StopHost() override {}
    std::shared_ptr<LobbyClient> StartClient(const std::string& address) override { return Started(address); }
    void StopClient() override {}
    bool Initialize() override { return true; }
    // Assigns and returns in one step: the start succeeds and IsRunning reports true until
    // StopBroadcast.
    bool StartAsClient() override { return running = true; }
    bool StartAsServer() override { return running = true; }
    bool IsRunning() const override { return running; }
    void StopBroadcast() override { running = false; }

    // Host and client starts both come through here, so the list records the attempts that reached
    // the network, in order.
    std::shared_ptr<LobbyClient> Started(const std::string& address) {
        started.push_back(address);
        return std::make_shared<LobbyClient>(LobbyClient{address});
    }
    std::vector<std::string> started;
    bool running = false;
};

TEST_F(DormantServicesTest, AGivenNetworkJoinsOnceAndDropsASilentGameWithinThreeSeconds) {
    Build("- {name: Lobby, NetworkPlayManager: {}, SetupLocalNetworking: {}}");
    NetworkPlayManager& lobby = *NetworkPlayManager::Instance;
    // One object plays both parts. The test keeps its own pointer so that it can read the recorded
    // starts afterwards.
    const auto network = std::make_shared<FakeNetwork>();
    lobby.Network = network;
    lobby.NetworkDiscovery = network;

    lobby.StartClient("10.0.0.2");
    // A client already exists, so this call must not reach the network, and the list keeps its
    // single address.
    lobby.StartClient("10.0.0.3");
    EXPECT_EQ(network->started, std::vector<std::string>{"10.0.0.2"}) << "a second start waits for a stop";
    lobby.StopNetworking();
    EXPECT_EQ(lobby.Client, nullptr);

    // The rest relies on discovery running, so the test stops here if joining fails.
    ASSERT_TRUE(lobby.JoinGame());
    The<SetupLocalNetworking>("Lobby").ReceivedBroadcast("10.0.0.4", "Kim's town");
    // Nothing calls DropExpiredServers this time; the game has to leave the list through the
    // lobby's own updates.
    StepSeconds(3);
    EXPECT_TRUE(lobby.NetworkDiscoveryServers.empty()) << "the refresh runs by itself while discovering";
}

TEST_F(DormantServicesTest, TheCoinDemoScattersTheThreeStarTargetWithinTheWorld) {
    Build(R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic}}
- {name: Level, LevelManager: {}}
)");
    GameManager::Instance->WorldBottomLeftPositionXYPlane = {-10, -5, 0};
    GameManager::Instance->WorldTopRightPositionXYPlane = {10, 5, 0};
    // The bounds and the target must be in place before the spawner is loaded, since the coins are
    // checked against both straight after the load. Loading additively keeps the game and level
    // built above.
    LevelManager::Level()->Star3Target = 12;
    Build("- {name: Coin, active: false}\n- {name: Field, position: [0, 0, 7], SpawnCoins: {CoinsPrefab: /Coin}}",
          LoadMode::Additive);
    const std::vector<Ref<Object>> coins = Named("Field").Children();
    ASSERT_EQ(coins.size(), 12u);
    for (const Ref<Object>& coin : coins) {
        const Vec3 at = coin->Position();
        // The coins stay 2 units inside the world's edges: -10 to 10 becomes -8 to 8, and -5 to 5
        // becomes -3 to 3. Their z is 0 although the field stands at 7, so they are placed in
        // world space and not relative to their parent.
        EXPECT_TRUE(at.x >= -8 && at.x <= 8 && at.y >= -3 && at.y <= 3 && at.z == 0) << at.x << " " << at.y;
    }
}

}  // namespace
}  // namespace kerbside
