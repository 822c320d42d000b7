#pragma once

#include <memory>
#include <string>

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/messaging/Messenger.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

/// The persistent root of the game-item model: it owns the message bus and drains it once a frame, keeps the play
/// counters and the whole-game unlock flag, and redirects resources and scenes by an optional identifier prefix.
/// Everything reaches it through `GameManager::Instance` or its static members, which do nothing while no manager is
/// active.
class GameManager : public SingletonPersistant<GameManager> {
public:
    static void Describe(Type<GameManager>& type);

    /// The active manager's bus, or null.
    static Messenger* GetMessenger();
    /// Each says whether it reached a bus, so that a caller knows whether to unsubscribe later.
    template <class Message>
    static bool SafeAddListener(MessageListenerDelegate handler) {
        return SafeAddListener(Messenger::MessageName<Message>(), std::move(handler));
    }
    static bool SafeAddListener(const std::string& messageName, MessageListenerDelegate handler);
    template <class Message>
    static bool SafeRemoveListener(const MessageListenerDelegate& handler) {
        return SafeRemoveListener(Messenger::MessageName<Message>(), handler);
    }
    static bool SafeRemoveListener(const std::string& messageName, const MessageListenerDelegate& handler);
    static bool SafeQueueMessage(std::shared_ptr<BaseMessage> message);
    static bool SafeTriggerMessage(BaseMessage& message);

    /// Empty when no manager is active or it has no prefix.
    static std::string GetIdentifierBase();
    /// "<prefix>-<scene>", or the scene itself without a prefix.
    static std::string GetIdentifierScene(const std::string& sceneName);
    /// Replaces every loaded scene.
    static void LoadSceneWithTransitions(const std::string& sceneName);
    /// Under the prefix first; then, with `fallback`, the bare name and "Default/<name>".
    template <class T>
    static Asset<T> LoadResource(const std::string& name, bool fallback);
    static std::shared_ptr<const Node> LoadResourceData(const std::string& name, bool fallback);

    bool IsInitialised() const { return initialised; }
    bool IsUnlocked() const { return isUnlocked; }
    /// Writes and saves at once; tells the bus when the flag changes after set-up.
    void SetIsUnlocked(bool unlocked);

    void SaveState() override;

    std::string GameName;
    /// The store page that the rating prompt opens.
    std::string PlayMarketUrl;
    std::string IdentifierBase;
    bool IsUserInteractionEnabled = false;
    bool IsSplashScreenShown = false;
    /// Launches, this one included; levels ended; and both since the rating prompt last asked.
    int TimesGamePlayed = 0;
    int TimesLevelsPlayed = 0;
    int TimesPlayedForRatingPrompt = 0;

protected:
    void GameSetup() override;

private:
    void OnFrame() override;

    std::unique_ptr<Messenger> messenger = std::make_unique<Messenger>();
    bool initialised = false;
    bool isUnlocked = false;
};

template <class T>
Asset<T> GameManager::LoadResource(const std::string& name, bool fallback) {
    const std::string identifierBase = GetIdentifierBase();
    Asset<T> found;
    if (!identifierBase.empty()) found = Resources::Load<T>(identifierBase + "/" + name);
    if (!found && fallback) found = Resources::Load<T>(name);
    if (!found && fallback) found = Resources::Load<T>("Default/" + name);
    return found;
}

}  // namespace kerbside
