#pragma once

#include <memory>
#include <string>

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/debugging/MyDebug.h"
#include "game/framework/messaging/Messenger.h"
#include "game/gamestructure/MinMax.h"
#include "game/gamestructure/Singleton.h"
#include "game/gamestructure/counters/CounterConfiguration.h"
#include "game/gamestructure/items/GameItem.h"
#include "game/gamestructure/items/Variables.h"
#include "game/gamestructure/messages/GameMessages.h"

namespace kerbside {

class AudioClip;
class AudioSource;
class Level;
class Player;
class IBaseGameItemManager;
class PlayerGameItemManager;
class WorldGameItemManager;
class LevelGameItemManager;
class CharacterGameItemManager;

/// A level asset that replaces the master level for one number.
struct NumberedLevelReference {
    static void Describe(Type<NumberedLevelReference>& type);
    int Number = 0;
    Asset<Level> GameItemReference;
};

/// The persistent root of the game-item model: it owns the message bus and drains it once a frame, the managers of
/// players, worlds, levels and characters (in world mode each world owns a range of global level numbers), the play
/// counters, the whole-game unlock flag and the music and effect volumes, and it redirects resources and scenes by an
/// optional identifier prefix.
/// Everything reaches it through `GameManager::Instance` or its static members, which do nothing while no manager is
/// active.
class GameManager : public SingletonPersistant<GameManager> {
public:
    enum class GameItemSetupMode { None, Automatic, FromResources, Specified, MasterWithOverrides };

    static void Describe(Type<GameManager>& type);

    GameManager();
    ~GameManager() override;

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

    // The model. `Levels` is the manager in use: in world mode the selected world's, or another the game sets.
    PlayerGameItemManager& Players() const { return *players; }
    WorldGameItemManager& Worlds() const { return *worlds; }
    LevelGameItemManager& Levels() const { return *levels; }
    void SetLevels(std::shared_ptr<LevelGameItemManager> manager) { levels = std::move(manager); }
    std::shared_ptr<LevelGameItemManager> SharedLevels() const { return levels; }
    CharacterGameItemManager& Characters() const { return *characters; }
    /// The selected player, or null before the players are loaded.
    Player* GetPlayer() const;
    Player* GetPlayer(int playerNumber) const;
    void SetPlayerByNumber(int playerNumber);
    /// The default of the player's "Lives" counter.
    int DefaultLives() const;
    /// The active manager's manager of that kind, or null.
    static IBaseGameItemManager* GetIBaseGameItemManager(GameConfiguration::GameItemType type);

    /// 0..1. Setting one applies it to the sources at once; SaveState keeps it.
    float BackGroundAudioVolume() const { return backGroundAudioVolume; }
    void SetBackGroundAudioVolume(float volume);
    float EffectAudioVolume() const { return effectAudioVolume; }
    void SetEffectAudioVolume(float volume);
    /// Plays a clip at a random pitch on the first idle effect source, adding one when all are busy.
    void PlayEffect(Asset<AudioClip> clip, float pitchLow = 1, float pitchHigh = 1);
    Ref<AudioSource> BackGroundAudioSource;
    std::vector<Ref<AudioSource>> EffectAudioSources;

    // Scene settings for the set-up.
    GameItemSetupMode PlayerSetupMode = GameItemSetupMode::Automatic;
    int PlayerCount = 1;
    GameItemSetupMode WorldSetupMode = GameItemSetupMode::None;
    bool AutoCreateWorlds = false;
    int NumberOfAutoCreatedWorlds = 0;
    GameItem::UnlockModeType WorldUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockWorlds = 10;
    /// Entry i holds the global level numbers of world i + 1.
    std::vector<MinMax> WorldLevelNumbers;
    GameItemSetupMode LevelSetupMode = GameItemSetupMode::None;
    bool AutoCreateLevels = false;
    int NumberOfAutoCreatedLevels = 10;
    GameItem::UnlockModeType LevelUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockLevels = 10;
    Asset<Level> LevelMaster;
    std::vector<NumberedLevelReference> NumberedLevelReferences;
    GameItemSetupMode CharacterSetupMode = GameItemSetupMode::None;
    bool AutoCreateCharacters = false;
    int NumberOfAutoCreatedCharacters = 10;
    GameItem::UnlockModeType CharacterUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockCharacters = 10;
    /// Game-wide variables; the game reads and saves some of them itself.
    ::kerbside::Variables Variables;

    // Display metrics of the main camera and the screen, measured at set-up and after each change of size or
    // orientation, which is looked for every DisplayChangeCheckDelay seconds (about 0 turns the check off).
    float ReferencePhysicalScreenHeightInInches = 4;
    float DisplayChangeCheckDelay = 0.5f;
    Vec3 WorldBottomLeftPosition{0}, WorldTopRightPosition{0};
    Vec3 WorldBottomLeftPositionXYPlane{0}, WorldTopRightPositionXYPlane{0};
    Vec3 WorldSize{0};
    float AspectRatioMultiplier = 0;
    float PhysicalScreenHeightMultiplier = 0;
    /// Told the new size in pixels, or the new orientation.
    Event<Vec2> OnResolutionChange;
    Event<DeviceOrientation> OnOrientationChange;
    /// The screen's shape: landscape when wider than high. This machine reports no turning of its own.
    static DeviceOrientation CurrentOrientation();

    std::string GameName;
    /// The store page that the rating prompt opens.
    std::string PlayMarketUrl;
    std::string IdentifierBase;
    /// The framework log's filter, applied at set-up.
    MyDebug::DebugLevelType DebugLevel = MyDebug::DebugLevelType::Warning;
    /// Handed to the preferences facade at set-up; the built-in store keeps no secret either way.
    bool SecurePreferences = false;
    std::string PreferencesPassPhrase;
    bool AutoConvertUnsecurePrefs = false;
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
    void SetUpPreferences() const;
    void TakeAudioSources();
    void ReplaceObsoleteSwitches();
    void LoadPlayers();
    void LoadWorldsAndLevels();
    void LoadLevelsWithoutWorlds();
    void LoadCharacters();
    void SetDisplayProperties();
    Task CheckDisplayChanges();

    std::unique_ptr<Messenger> messenger = std::make_unique<Messenger>();
    std::unique_ptr<PlayerGameItemManager> players;
    std::unique_ptr<WorldGameItemManager> worlds;
    std::shared_ptr<LevelGameItemManager> levels;
    std::unique_ptr<CharacterGameItemManager> characters;
    Vec2 resolution{0};
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    float backGroundAudioVolume = 0;
    float effectAudioVolume = 0;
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
