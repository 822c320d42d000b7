#include "game/framework/dormant/DormantServices.h"
#include "game/framework/dormant/NetworkPlay.h"

#include "engine/ui/Text.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class DormantServicesTest : public SceneTest {};

TEST_F(DormantServicesTest, SocialSwitchesShowTheirNotMetSide) {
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
    discovery.ReceivedBroadcast("10.0.0.2", "Sam's town");
    StepSeconds(1);
    EXPECT_TRUE(lobby.DropExpiredServers());
    EXPECT_EQ(lobby.NetworkDiscoveryServers.size(), 1u);
    EXPECT_TRUE(lobby.NetworkDiscoveryServers.contains("10.0.0.2"));
    EXPECT_EQ(changes, 2);

    // The game brings no network, so the lobby cannot start.
    NetworkGameSetupInterfaceManager::Instance->JoinGame();
    EXPECT_EQ(The<Text>("Setup/Message").GetText(), "Error starting client. Try again later.");
}

}  // namespace
}  // namespace kerbside
