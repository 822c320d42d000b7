/*
 * Finds games by broadcast, hosts or joins one, and tells a waiting caller whether the setup
 * succeeded. Broadcasts pass through the lobby's event into a table keyed by address; a new or
 * expired entry raises a list change, on which the dialog rebuilds its rows. A click on a row
 * starts a client at that address, and connection callbacks travel back through the lobby's
 * events. The dialog stops all networking before it switches between searching, hosting and
 * joining, because the lobby holds one client at a time.
 */
#include "game/framework/dormant/NetworkPlay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace kerbside {
namespace {

// Null while there is no lobby, so callers test the result at each use.
NetworkPlayManager* Lobby() { return NetworkPlayManager::Instance.Get(); }

}  // namespace

void NetworkPlayManager::GameSetup() {
    NetworkDiscoveryServers.clear();
    // Registered under this object as owner, which is how GameDestroy finds the listener to
    // remove.
    OnReceivedBroadcast.AddListener(
        this, [this](const std::string& from, const std::string& data) { ReceivedBroadcast(from, data); });
}

void NetworkPlayManager::GameDestroy() { OnReceivedBroadcast.RemoveListeners(this); }

bool NetworkPlayManager::JoinGame() {
    // Emptied first so that results of an earlier search do not linger. The checks below stop at
    // the first step that fails, and the refresh loop starts only once discovery is running.
    NetworkDiscoveryServers.clear();
    if (!NetworkDiscovery || !NetworkDiscovery->Initialize() || !NetworkDiscovery->StartAsClient()) return false;
    Start(RefreshServers());
    return true;
}

bool NetworkPlayManager::HostGame() {
    if (!Network) return false;
    // The host starts before discovery, so a game that failed to start is never announced.
    Client = Network->StartHost();
    if (!Client) return false;
    return NetworkDiscovery && NetworkDiscovery->Initialize() && NetworkDiscovery->StartAsServer();
}

void NetworkPlayManager::StartClient(const std::string& address) {
    // Ignored while a client exists; StopNetworking must clear the old one before another address
    // can be tried.
    if (Network && !Client) Client = Network->StartClient(address);
}

void NetworkPlayManager::StopNetworking() {
    if (NetworkDiscovery && NetworkDiscovery->IsRunning()) NetworkDiscovery->StopBroadcast();
    if (Network) {
        // Both are stopped because no record is kept here of which role was started.
        Network->StopHost();
        Network->StopClient();
    }
    Client.reset();
}

void NetworkPlayManager::ReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
    const DateTime now = Time::UtcDate();
    if (const auto known = NetworkDiscoveryServers.find(fromAddress); known != NetworkDiscoveryServers.end()) {
        // A repeat broadcast only renews the time. The name from the first one stays, and no list
        // change is raised, so rows are not rebuilt for every broadcast.
        known->second.LastDetected = now;
        return;
    }
    NetworkDiscoveryServers[fromAddress] = {fromAddress, data, now};
    OnServerListChanged();
}

bool NetworkPlayManager::DropExpiredServers() {
    const DateTime now = Time::UtcDate();
    const size_t before = NetworkDiscoveryServers.size();
    std::erase_if(NetworkDiscoveryServers, [&](const auto& entry) {
        // The limit itself counts as expired: were it 5 seconds, a server last heard at 12:00:00
        // would go at 12:00:05.
        return entry.second.LastDetected + TimeSpan::FromSeconds(ExpirySeconds) <= now;
    });
    return NetworkDiscoveryServers.size() != before;
}

Task NetworkPlayManager::RefreshServers() {
    // Stopping discovery ends this loop at its next test, after the current wait and one last
    // sweep.
    while (NetworkDiscovery && NetworkDiscovery->IsRunning()) {
        co_await RealSeconds(1);
        if (DropExpiredServers()) OnServerListChanged();
    }
}

void NetworkManagerCallbacks::ClientConnected() {
    if (NetworkPlayManager* lobby = Lobby()) lobby->OnClientConnect();
}
void NetworkManagerCallbacks::ServerConnected() {
    if (NetworkPlayManager* lobby = Lobby()) lobby->OnServerConnect();
}
void NetworkManagerCallbacks::ClientDisconnected() {
    if (NetworkPlayManager* lobby = Lobby()) lobby->OnClientDisconnect();
}
void NetworkManagerCallbacks::ServerDisconnected() {
    if (NetworkPlayManager* lobby = Lobby()) lobby->OnServerDisconnect();
}

// Raises the lobby's event rather than touching the table, so any other listener hears the
// broadcast too.
void SetupLocalNetworking::ReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
    if (NetworkPlayManager* lobby = Lobby()) lobby->OnReceivedBroadcast(fromAddress, data);
}

void NetworkGameSetupInterfaceManager::Describe(Type<NetworkGameSetupInterfaceManager>& type) {
    type.Field("JoinGameDisplay", &NetworkGameSetupInterfaceManager::JoinGameDisplay)
        .Field("HostGameDisplay", &NetworkGameSetupInterfaceManager::HostGameDisplay)
        .Field("NewGameButton", &NetworkGameSetupInterfaceManager::NewGameButton)
        .Field("Message", &NetworkGameSetupInterfaceManager::Message)
        .Field("JoinGameEntry", &NetworkGameSetupInterfaceManager::JoinGameEntry)
        .Method("HostGame",
                static_cast<void (NetworkGameSetupInterfaceManager::*)()>(&NetworkGameSetupInterfaceManager::HostGame))
        .Method("CancelHostedGame", &NetworkGameSetupInterfaceManager::CancelHostedGame)
        .Method("Cancel", &NetworkGameSetupInterfaceManager::Cancel);
}

void NetworkGameSetupInterfaceManager::Listen(bool listen) {
    NetworkPlayManager* lobby = Lobby();
    // Repeated calls with the same value change nothing, so showing the dialog twice does not
    // double the listeners. Without a lobby the flag stays as it was, and a later call can still
    // subscribe.
    if (!lobby || listen == listening) return;
    listening = listen;
    if (!listen) {
        lobby->OnServerListChanged.RemoveListeners(this);
        lobby->OnServerConnect.RemoveListeners(this);
        lobby->OnClientConnect.RemoveListeners(this);
        return;
    }
    lobby->OnServerListChanged.AddListener(this, [this] { UpdateServerList(); });
    lobby->OnServerConnect.AddListener(this, [this] { StartHostedGame(); });
    lobby->OnClientConnect.AddListener(this, [this] { StartHostedGame(); });
}

void NetworkGameSetupInterfaceManager::Show(std::function<void(bool)> callback) {
    doneCallback = std::move(callback);
    // Listening begins before the search, so the first server found already updates the list.
    Listen(true);
    if (Dialog) Dialog->Show();
    JoinGame();
}

void NetworkGameSetupInterfaceManager::JoinGame() {
    NetworkPlayManager* lobby = Lobby();
    if (lobby) lobby->StopNetworking();
    // On failure the dialog stays open with the message, and the panels keep their present state.
    if (!lobby || !lobby->JoinGame()) {
        if (Message) Message->SetText("Error starting client. Try again later.");
        return;
    }
    if (NewGameButton) NewGameButton->SetInteractable(true);
    if (HostGameDisplay) HostGameDisplay->SetActive(false);
    if (JoinGameDisplay) JoinGameDisplay->SetActive(true);
}

void NetworkGameSetupInterfaceManager::JoinGame(const std::string& address) {
    Log::Info("JOIN GAME {}", address);
    if (NetworkPlayManager* lobby = Lobby()) {
        // Ends the search and clears any old client, without which StartClient would do nothing.
        // Success is not known here; it arrives later through OnClientConnect.
        lobby->StopNetworking();
        lobby->StartClient(address);
    }
}

void NetworkGameSetupInterfaceManager::HostGame() {
    NetworkPlayManager* lobby = Lobby();
    if (lobby) lobby->StopNetworking();
    if (!lobby || !lobby->HostGame()) {
        if (Message) Message->SetText("Error starting server. Try again later.");
        return;
    }
    // Disabled while hosting; a successful return to the search enables it again.
    if (NewGameButton) NewGameButton->SetInteractable(false);
    if (HostGameDisplay) HostGameDisplay->SetActive(true);
    if (JoinGameDisplay) JoinGameDisplay->SetActive(false);
}

void NetworkGameSetupInterfaceManager::Cancel() {
    if (NetworkPlayManager* lobby = Lobby()) lobby->StopNetworking();
    Done(false);
}

void NetworkGameSetupInterfaceManager::Done(bool isSetUp) {
    if (Dialog) Dialog->DoneOk();
    // Listeners go before the callback runs, so later lobby events no longer reach this dialog.
    Listen(false);
    if (doneCallback) doneCallback(isSetUp);
}

void NetworkGameSetupInterfaceManager::UpdateServerList() {
    Log::Info("ServerListUpdate");
    NetworkPlayManager* lobby = Lobby();
    const Ref<Object> content = JoinGameDisplay ? JoinGameDisplay->FindDescendant("Content") : nullptr;
    if (!lobby || !content) return;
    // The list is rebuilt from the whole table, so expired servers vanish without matching rows to
    // entries.
    for (const Ref<Object>& row : content->Children()) row->Destroy();
    for (const auto& [address, game] : lobby->NetworkDiscoveryServers) {
        const std::string label = address + ", " + game.Name;
        Log::Info("{}", label);
        if (!JoinGameEntry) continue;
        Object& row = JoinGameEntry->Instantiate(content);
        // The row's button keeps the entry, whose address its click later hands to JoinGame.
        if (const Ref<NetworkGameSetupJoinButton> join = row.Get<NetworkGameSetupJoinButton>())
            join->NetworkGame = game;
        if (const Ref<Object> name = row.FindDescendant("Name")) {
            if (const Ref<kerbside::Text> text = name->Get<kerbside::Text>()) text->SetText(label);
        }
        // Gives every row the same local scale, whatever the template or its new parent would
        // leave it with.
        row.SetLocalScale(Vec3(1));
    }
}

void NetworkGameSetupJoinButton::OnClick() {
    if (NetworkGameSetupInterfaceManager::Instance)
        NetworkGameSetupInterfaceManager::Instance->JoinGame(NetworkGame.Address);
}

}  // namespace kerbside
