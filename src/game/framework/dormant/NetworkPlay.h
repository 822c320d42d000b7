#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/ui/OnButtonClick.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Button;
class Text;

/// A client's link to a host, as the network hands it out.
struct LobbyClient {
    std::string Address;
};

/// The least the lobby needs of a local network, in two parts: hosting and joining, and finding games by broadcast.
/// The game provides neither, so the lobby is never started; every request then fails.
class LobbyNetwork {
public:
    virtual ~LobbyNetwork() = default;
    /// A host is also its own first client; null when it cannot start.
    virtual std::shared_ptr<LobbyClient> StartHost() = 0;
    virtual void StopHost() = 0;
    virtual std::shared_ptr<LobbyClient> StartClient(const std::string& address) = 0;
    virtual void StopClient() = 0;
};

class LobbyDiscovery {
public:
    virtual ~LobbyDiscovery() = default;
    virtual bool Initialize() = 0;
    /// Listens for the games that others announce, or announces this one.
    virtual bool StartAsClient() = 0;
    virtual bool StartAsServer() = 0;
    virtual bool IsRunning() const = 0;
    virtual void StopBroadcast() = 0;
};

/// A local-network lobby: it lists the games that other devices announce and hosts or joins one.
class NetworkPlayManager : public Singleton<NetworkPlayManager> {
public:
    struct NetworkGame {
        std::string Address;
        std::string Name;
        DateTime LastDetected;  ///< UTC
    };
    static constexpr float ExpirySeconds = 2;

    bool JoinGame();
    bool HostGame();
    void StartClient(const std::string& address);
    void StopNetworking();
    /// Drops the games not heard of for two seconds; says whether any went.
    bool DropExpiredServers();

    std::shared_ptr<LobbyNetwork> Network;
    std::shared_ptr<LobbyDiscovery> NetworkDiscovery;
    /// The client started last; null while none runs.
    std::shared_ptr<LobbyClient> Client;
    std::map<std::string, NetworkGame> NetworkDiscoveryServers;
    Event<const std::string&, const std::string&> OnReceivedBroadcast;
    Event<> OnServerListChanged, OnClientConnect, OnServerConnect, OnClientDisconnect, OnServerDisconnect;

protected:
    void GameSetup() override;
    void GameDestroy() override;

private:
    void ReceivedBroadcast(const std::string& fromAddress, const std::string& data);
    Task RefreshServers();
};

/// Raises the lobby's connection events when the network says so.
class NetworkManagerCallbacks : public Component {
public:
    void ClientConnected();
    void ServerConnected();
    void ClientDisconnected();
    void ServerDisconnected();
};

/// Hands every discovery broadcast to the lobby.
class SetupLocalNetworking : public Component {
public:
    void ReceivedBroadcast(const std::string& fromAddress, const std::string& data);
};

/// The lobby's dialog: join a game from the list, or host one.
class NetworkGameSetupInterfaceManager : public Singleton<NetworkGameSetupInterfaceManager> {
public:
    static void Describe(Type<NetworkGameSetupInterfaceManager>& type);

    void Show(std::function<void(bool)> doneCallback);
    void JoinGame();
    void JoinGame(const std::string& address);
    void HostGame();
    void CancelHostedGame() { JoinGame(); }
    void StartHostedGame() { Done(true); }
    void Cancel();
    void UpdateServerList();

    Ref<DialogInstance> Dialog;
    Ref<Object> JoinGameDisplay, HostGameDisplay;
    Ref<Button> NewGameButton;
    Ref<kerbside::Text> Message;
    Ref<Object> JoinGameEntry;

protected:
    void GameSetup() override { Dialog = Get<DialogInstance>(); }

private:
    void Done(bool isSetUp);
    void Listen(bool listen);
    std::function<void(bool)> doneCallback;
    bool listening = false;
};

/// One row of the lobby's list.
class NetworkGameSetupJoinButton : public OnButtonClick {
public:
    NetworkPlayManager::NetworkGame NetworkGame;
    void OnClick() override;
};

/// The player's side of a networked game; it holds nothing of its own.
class PlayerNetworkPlayManager : public Singleton<PlayerNetworkPlayManager> {};

}  // namespace kerbside
