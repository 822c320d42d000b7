#include "game/gamestructure/GameManager.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/messages/GameMessages.h"

namespace kerbside {

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("GameName", &GameManager::GameName)
        .Field("PlayMarketUrl", &GameManager::PlayMarketUrl)
        .Field("IdentifierBase", &GameManager::IdentifierBase);
}

Messenger* GameManager::GetMessenger() { return IsActive() ? Instance->messenger.get() : nullptr; }

bool GameManager::SafeAddListener(const std::string& messageName, MessageListenerDelegate handler) {
    Messenger* bus = GetMessenger();
    if (!bus) return false;
    bus->AddListener(messageName, std::move(handler));
    return true;
}

bool GameManager::SafeRemoveListener(const std::string& messageName, const MessageListenerDelegate& handler) {
    Messenger* bus = GetMessenger();
    if (!bus) return false;
    bus->RemoveListener(messageName, handler);
    return true;
}

bool GameManager::SafeQueueMessage(std::shared_ptr<BaseMessage> message) {
    Messenger* bus = GetMessenger();
    return bus && bus->QueueMessage(std::move(message));
}

bool GameManager::SafeTriggerMessage(BaseMessage& message) {
    Messenger* bus = GetMessenger();
    return bus && bus->TriggerMessage(message);
}

std::string GameManager::GetIdentifierBase() { return IsActive() ? Instance->IdentifierBase : std::string(); }

std::string GameManager::GetIdentifierScene(const std::string& sceneName) {
    const std::string identifierBase = GetIdentifierBase();
    return identifierBase.empty() ? sceneName : identifierBase + "-" + sceneName;
}

void GameManager::LoadSceneWithTransitions(const std::string& sceneName) {
    Scenes::Load(GetIdentifierScene(sceneName));
}

std::shared_ptr<const Node> GameManager::LoadResourceData(const std::string& name, bool fallback) {
    const std::string identifierBase = GetIdentifierBase();
    std::shared_ptr<const Node> found;
    if (!identifierBase.empty()) found = Resources::LoadData(identifierBase + "/" + name);
    if (!found && fallback) found = Resources::LoadData(name);
    if (!found && fallback) found = Resources::LoadData("Default/" + name);
    return found;
}

void GameManager::SetIsUnlocked(bool unlocked) {
    const bool old = std::exchange(isUnlocked, unlocked);
    if (old != unlocked && initialised) SafeQueueMessage(std::make_shared<GameUnlockedMessage>(unlocked));
    Prefs::SetInt("IsUnlocked", unlocked ? 1 : 0);
    Prefs::Save();
}

void GameManager::GameSetup() {
    SingletonPersistant::GameSetup();
    SetIsUnlocked(Prefs::GetInt("IsUnlocked", 0) != 0);
    IsUserInteractionEnabled = true;
    IsSplashScreenShown = false;
    TimesGamePlayed = Prefs::GetInt("TimesGamePlayed", 0) + 1;
    TimesLevelsPlayed = Prefs::GetInt("TimesLevelsPlayed", 0);
    TimesPlayedForRatingPrompt = Prefs::GetInt("TimesPlayedForRatingPrompt", 0) + 1;
    Log::Info("GameManager: GameSetup()\nTimesGamePlayed: {}\nTimesLevelsPlayed: {}\nTimesPlayedForRatingPrompt: {}",
              TimesGamePlayed, TimesLevelsPlayed, TimesPlayedForRatingPrompt);
    initialised = true;
}

void GameManager::OnFrame() {
    if (!IsRegistered()) return;
    messenger->QueueMessage(std::make_shared<UpdateMessage>());
    messenger->ProcessQueue();
}

void GameManager::SaveState() {
    Log::Info("GameManager: SaveState");
    Prefs::SetInt("TimesPlayedForRatingPrompt", TimesPlayedForRatingPrompt);
    Prefs::SetInt("TimesGamePlayed", TimesGamePlayed);
    Prefs::SetInt("TimesLevelsPlayed", TimesLevelsPlayed);
    Prefs::Save();
}

}  // namespace kerbside
