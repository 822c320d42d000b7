/*
 * Holds the state shared by the whole game: players, worlds, levels, characters, volumes, screen
 * measures and the message queue. GameSetup configures preferences before reading them and sets
 * `initialised` last, so restoring saved values sends no change messages. From then on a task
 * watches the display, OnFrame works through the queue, and the setters queue a message when their
 * value changes. The counters and volumes reach the preferences through SaveState, while the
 * unlocked flag is stored by its own setter.
 */
#include "game/gamestructure/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "game/framework/debugging/MyDebug.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameMessages.h"

namespace kerbside {
namespace {

using Setup = GameManager::GameItemSetupMode;
using Unlock = GameItem::UnlockModeType;

// Starts with a space because it is joined straight onto the kind of item, as in "Level
// 'Specified' setup mode is not currently implemented".
constexpr std::string_view NotImplemented =
    " setup mode is not currently implemented. Use one of the other modes for now.";

}  // namespace

void NumberedLevelReference::Describe(Type<NumberedLevelReference>& type) {
    type.Field("Number", &NumberedLevelReference::Number)
        .Field("GameItemReference", &NumberedLevelReference::GameItemReference);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("GameName", &GameManager::GameName)
        .Field("PlayMarketUrl", &GameManager::PlayMarketUrl)
        .Field("IdentifierBase", &GameManager::IdentifierBase)
        .Field("DebugLevel", &GameManager::DebugLevel)
        .Field("SecurePreferences", &GameManager::SecurePreferences)
        .Field("PreferencesPassPhrase", &GameManager::PreferencesPassPhrase)
        .Field("AutoConvertUnsecurePrefs", &GameManager::AutoConvertUnsecurePrefs)
        .Field("PlayerSetupMode", &GameManager::PlayerSetupMode)
        .Field("PlayerCount", &GameManager::PlayerCount)
        .Field("WorldSetupMode", &GameManager::WorldSetupMode)
        .Field("AutoCreateWorlds", &GameManager::AutoCreateWorlds)
        .Field("NumberOfAutoCreatedWorlds", &GameManager::NumberOfAutoCreatedWorlds)
        .Field("WorldUnlockMode", &GameManager::WorldUnlockMode)
        .Field("CoinsToUnlockWorlds", &GameManager::CoinsToUnlockWorlds)
        .Field("WorldLevelNumbers", &GameManager::WorldLevelNumbers)
        .Field("LevelSetupMode", &GameManager::LevelSetupMode)
        .Field("AutoCreateLevels", &GameManager::AutoCreateLevels)
        .Field("NumberOfAutoCreatedLevels", &GameManager::NumberOfAutoCreatedLevels)
        .Field("LevelUnlockMode", &GameManager::LevelUnlockMode)
        .Field("CoinsToUnlockLevels", &GameManager::CoinsToUnlockLevels)
        .Field("LevelMaster", &GameManager::LevelMaster)
        .Field("NumberedLevelReferences", &GameManager::NumberedLevelReferences)
        .Field("CharacterSetupMode", &GameManager::CharacterSetupMode)
        .Field("AutoCreateCharacters", &GameManager::AutoCreateCharacters)
        .Field("NumberOfAutoCreatedCharacters", &GameManager::NumberOfAutoCreatedCharacters)
        .Field("CharacterUnlockMode", &GameManager::CharacterUnlockMode)
        .Field("CoinsToUnlockCharacters", &GameManager::CoinsToUnlockCharacters)
        .Field("Variables", &GameManager::Variables)
        .Field("ReferencePhysicalScreenHeightInInches", &GameManager::ReferencePhysicalScreenHeightInInches)
        .Field("DisplayChangeCheckDelay", &GameManager::DisplayChangeCheckDelay);
}

// Constructor and destructor are defined here, where the item managers' header is included,
// because destroying a unique_ptr needs the complete type it points to.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Null while no manager is active, which lets SafeAddListener and its siblings be called without a
// check and answer false instead.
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

// The message is shared because it has to outlive this call: it waits in the queue until OnFrame
// processes it.
bool GameManager::SafeQueueMessage(std::shared_ptr<BaseMessage> message) {
    Messenger* bus = GetMessenger();
    return bus && bus->QueueMessage(std::move(message));
}

bool GameManager::SafeTriggerMessage(BaseMessage& message) {
    Messenger* bus = GetMessenger();
    return bus && bus->TriggerMessage(message);
}

std::string GameManager::GetIdentifierBase() { return IsActive() ? Instance->IdentifierBase : std::string(); }

// A base of "demo" and a scene "Menu" give "demo-Menu"; with no base, or no active manager, the
// name is used as it is.
std::string GameManager::GetIdentifierScene(const std::string& sceneName) {
    const std::string identifierBase = GetIdentifierBase();
    return identifierBase.empty() ? sceneName : identifierBase + "-" + sceneName;
}

void GameManager::LoadSceneWithTransitions(const std::string& sceneName) {
    Scenes::Load(GetIdentifierScene(sceneName));
}

// Tries the most specific place first: with a base of "demo", "Items" is looked for as
// "demo/Items", then "Items", then "Default/Items". Without fallback only the first is tried, so
// an empty base then gives null with no lookup.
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
    // GameSetup calls this with the stored value while `initialised` is false, so listeners hear
    // of later changes but not of the restoring. The preference below is written and saved even
    // when the value is unchanged.
    if (old != unlocked && initialised) SafeQueueMessage(std::make_shared<GameUnlockedMessage>(unlocked));
    PreferencesFactory::SetInt("IsUnlocked", unlocked ? 1 : 0);
    PreferencesFactory::Save();
}

// Null until LoadPlayers has run, so early callers must check.
Player* GameManager::GetPlayer() const { return players ? players->Selected() : nullptr; }
Player* GameManager::GetPlayer(int playerNumber) const { return players ? players->GetItem(playerNumber) : nullptr; }
// Needs the players to be loaded, unlike the getters above, which answer null until then.
void GameManager::SetPlayerByNumber(int playerNumber) { players->SetSelected(playerNumber); }

// The default comes from the selected player's "Lives" counter, so a player must be selected.
int GameManager::DefaultLives() const { return GetPlayer()->GetCounter("Lives").Configuration().IntDefault; }

IBaseGameItemManager* GameManager::GetIBaseGameItemManager(GameConfiguration::GameItemType type) {
    if (!IsActive()) return nullptr;
    switch (type) {
        case GameConfiguration::GameItemType::Character: return Instance->characters.get();
        // With worlds in use this is the selected world's set of levels, as LoadWorldsAndLevels
        // points `levels` at it.
        case GameConfiguration::GameItemType::Level: return Instance->levels.get();
        case GameConfiguration::GameItemType::Player: return Instance->players.get();
        case GameConfiguration::GameItemType::World: return Instance->worlds.get();
    }
    return nullptr;
}

// The source follows at once, but the message goes out only after set-up and for a real
// difference. The new volume is not stored until SaveState.
void GameManager::SetBackGroundAudioVolume(float volume) {
    const float old = std::exchange(backGroundAudioVolume, volume);
    if (BackGroundAudioSource) BackGroundAudioSource->SetVolume(volume);
    if (initialised && !Approximately(old, volume)) {
        SafeQueueMessage(std::make_shared<BackgroundVolumeChangedMessage>(old, volume));
    }
}

void GameManager::SetEffectAudioVolume(float volume) {
    const float old = std::exchange(effectAudioVolume, volume);
    // Reaches the sources known so far; PlayEffect gives the current volume to those it adds
    // later.
    for (const Ref<AudioSource>& source : EffectAudioSources) {
        if (source) source->SetVolume(volume);
    }
    if (initialised && !Approximately(old, volume)) {
        SafeQueueMessage(std::make_shared<EffectVolumeChangedMessage>(old, volume));
    }
}

// Plays on the first idle source, with a pitch drawn between the two bounds. If none is idle it
// adds a source and keeps it for reuse, so effects that overlap do not cut each other off and the
// list grows only when the existing sources are busy.
void GameManager::PlayEffect(Asset<AudioClip> clip, float pitchLow, float pitchHigh) {
    const float pitch = Random::Range(pitchLow, pitchHigh);
    for (const Ref<AudioSource>& source : EffectAudioSources) {
        if (!source || source->IsPlaying()) continue;
        source->SetClip(clip);
        source->SetPitch(pitch);
        source->Play();
        return;
    }
    AudioSource& added = Owner().Add<AudioSource>();
    // A new source has missed earlier calls to SetEffectAudioVolume, so it is given the volume
    // here.
    added.SetVolume(effectAudioVolume);
    added.SetPitch(pitch);
    added.SetClip(std::move(clip));
    added.Play();
    EffectAudioSources.emplace_back(&added);
}

void GameManager::TakeAudioSources() {
    // Its own, then its children's: one object holds a single source, so the music and the effects sit below it.
    const std::vector<Ref<AudioSource>> sources = Owner().GetAllInChildren<AudioSource>(Search::IncludeInactive);
    if (sources.empty()) return;
    // The order of the search decides the roles: the first source plays the music and the rest
    // become effect sources. With a single source the effect list is left as it was.
    BackGroundAudioSource = sources.front();
    if (sources.size() >= 2) EffectAudioSources.assign(sources.begin() + 1, sources.end());
}

void GameManager::SetUpPreferences() const {
    // Has to come before the first preference is read, since it sets how PreferencesFactory works.
    // Without SecurePreferences the pass phrase and the conversion setting are not passed on.
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    if (!SecurePreferences) return;
    if (PreferencesPassPhrase.empty()) {
        Log::Warning(
            "You have not set a custom pass phrase in GameManager | Player Preferences. Please correct for "
            "improved security.");
    } else {
        PreferencesFactory::SetPassPhrase(PreferencesPassPhrase);
    }
    PreferencesFactory::SetAutoConvertUnsecurePrefs(AutoConvertUnsecurePrefs);
}

void GameManager::GameSetup() {
    SingletonPersistant::GameSetup();
    MyDebug::DebugLevel = DebugLevel;
    std::string diagnostics = "GameManager: GameSetup()\nApplication.systemLanguage: " + Device::CurrentLocale().Code();
    SetUpPreferences();
    SetIsUnlocked(PreferencesFactory::GetInt("IsUnlocked", 0) != 0);
    IsUserInteractionEnabled = true;
    IsSplashScreenShown = false;
    // Raised in memory for this run, so a stored 4 becomes 5; SaveState writes it back.
    // TimesLevelsPlayed is just restored, as starting the game plays no level.
    TimesGamePlayed = PreferencesFactory::GetInt("TimesGamePlayed", 0) + 1;
    TimesLevelsPlayed = PreferencesFactory::GetInt("TimesLevelsPlayed", 0);
    TimesPlayedForRatingPrompt = PreferencesFactory::GetInt("TimesPlayedForRatingPrompt", 0) + 1;
    diagnostics += fmt::format("\nTimesGamePlayed: {}\nTimesLevelsPlayed: {}\nTimesPlayedForRatingPrompt: {}",
                               TimesGamePlayed, TimesLevelsPlayed, TimesPlayedForRatingPrompt);
    diagnostics += "\nApplication.PersistantDataPath: " + DataFiles::Folder().string();
    Log::Info("{}", diagnostics);

    // The sources must be gathered before the volumes are restored, or the stored volumes would
    // not reach them.
    TakeAudioSources();
    // The first run has no stored volume and starts at 1. Key and final argument match those in
    // SaveState.
    SetBackGroundAudioVolume(PreferencesFactory::GetFloat("BackGroundAudioVolume", 1, false));
    SetEffectAudioVolume(PreferencesFactory::GetFloat("EffectAudioVolume", 1, false));

    SetDisplayProperties();

    LoadPlayers();
    // These three are created even when their mode loads nothing, so an unused kind is an empty
    // manager and not a null one. GameHelper::IsUsingWorlds relies on that when it tests for an
    // empty list.
    worlds = std::make_unique<WorldGameItemManager>();
    levels = std::make_shared<LevelGameItemManager>();
    characters = std::make_unique<CharacterGameItemManager>();
    // Must precede the test below, because it can turn a WorldSetupMode of None into FromResources
    // and so change which branch runs.
    ReplaceObsoleteSwitches();
    if (WorldSetupMode == Setup::None) {
        LoadLevelsWithoutWorlds();
    } else {
        LoadWorldsAndLevels();
    }
    LoadCharacters();
    // A delay of 0 switches the watching off; without this test the task would have no pause
    // between its checks.
    if (!Approximately(DisplayChangeCheckDelay, 0)) Start(CheckDisplayChanges());
    initialised = true;
}

void GameManager::LoadPlayers() {
    players = std::make_unique<PlayerGameItemManager>();
    switch (PlayerSetupMode) {
        // Players are numbered from 0, while worlds, levels and characters start at 1: a
        // PlayerCount of 4 loads 0 to 3. The two flags say whether items unlock by completion or
        // by coins, and players use neither.
        case Setup::Automatic: players->LoadAutomatic(0, PlayerCount - 1, -1, false, false); break;
        case Setup::FromResources: players->Load(0, PlayerCount - 1, -1, false); break;
        case Setup::Specified: Log::Error("Player 'Specified'{}", NotImplemented); break;
        default: break;
    }
}

void GameManager::ReplaceObsoleteSwitches() {
    // Takes the mode by reference so that the member itself changes. A switch that is still set
    // overrides whatever mode was chosen, and the loading below then sees FromResources.
    const auto replace = [](bool obsolete, Setup& mode, std::string_view kind, std::string_view property) {
        if (!obsolete) return;
        Log::Warning(
            "GameManager {0} creation is improved and the {1} property is replaced. In the GameManager component "
            "change the {0} Setup to 'Automatic' or 'From Resources' (if using GameItem configuration files) to carry "
            "forward the existing behaviour (simulating this change for now).",
            kind, property);
        mode = Setup::FromResources;
    };
    replace(AutoCreateWorlds, WorldSetupMode, "World", "AutoCreateWorlds");
    replace(AutoCreateLevels, LevelSetupMode, "Level", "AutoCreateLevel");
    replace(AutoCreateCharacters, CharacterSetupMode, "Character", "AutoCreateCharacters");
}

void GameManager::LoadLevelsWithoutWorlds() {
    switch (LevelSetupMode) {
        case Setup::Automatic:
            // The unlock mode is passed as two flags, so a mode other than Completion or Coins
            // sends both as false.
            levels->LoadAutomatic(1, NumberOfAutoCreatedLevels, CoinsToUnlockLevels,
                                  LevelUnlockMode == Unlock::Completion, LevelUnlockMode == Unlock::Coins);
            break;
        case Setup::FromResources: levels->Load(1, NumberOfAutoCreatedLevels, -1, false); break;
        case Setup::Specified: Log::Error("Level 'Specified'{}", NotImplemented); break;
        case Setup::MasterWithOverrides: {
            // The master is dereferenced below, so a missing one ends the set-up with an error
            // that names the field.
            if (!LevelMaster) throw ContentError("GameManager: levels made from a master need LevelMaster");
            std::vector<std::pair<int, std::shared_ptr<const Level>>> overrides;
            for (const NumberedLevelReference& reference : NumberedLevelReferences) {
                overrides.emplace_back(reference.Number, reference.GameItemReference.Shared());
            }
            levels->LoadMasterWithOverrides(1, NumberOfAutoCreatedLevels, *LevelMaster, overrides);
            break;
        }
        default: break;
    }
}

// Loads the worlds, then builds a separate level manager for each and hands it over. The entry of
// WorldLevelNumbers at the same index gives the range: with 1 to 10 and 11 to 20, the second world
// holds levels 11 to 20.
void GameManager::LoadWorldsAndLevels() {
    switch (WorldSetupMode) {
        case Setup::Automatic:
            worlds->LoadAutomatic(1, NumberOfAutoCreatedWorlds, CoinsToUnlockWorlds,
                                  WorldUnlockMode == Unlock::Completion, WorldUnlockMode == Unlock::Coins);
            break;
        case Setup::FromResources: worlds->Load(1, NumberOfAutoCreatedWorlds, -1, false); break;
        case Setup::Specified: Log::Error("World Specified{}", NotImplemented); break;
        default: break;
    }
    if (LevelSetupMode == Setup::Specified) Log::Error("Level 'Specified'{}", NotImplemented);
    // With worlds, levels are built only in these two modes; in the others the method ends here
    // and `levels` stays the empty manager from GameSetup.
    if (LevelSetupMode != Setup::Automatic && LevelSetupMode != Setup::FromResources) return;

    // A range or world missing here would leave levels unreachable, so it stops the loop with a clear error.
    for (int i = 0; i < NumberOfAutoCreatedWorlds; ++i) {
        // Both lists are indexed below, so both lengths are checked. With three worlds and two
        // ranges, worlds 1 and 2 get their levels and the error names world 3, since `i` counts
        // from 0.
        if (static_cast<size_t>(i) >= WorldLevelNumbers.size() || static_cast<size_t>(i) >= worlds->Items().size()) {
            Log::Error("GameManager: world {} has no level range or was not loaded", i + 1);
            break;
        }
        auto manager = std::make_shared<LevelGameItemManager>();
        const MinMax range = WorldLevelNumbers[static_cast<size_t>(i)];
        if (LevelSetupMode == Setup::Automatic) {
            manager->LoadAutomatic(range.Min, range.Max, CoinsToUnlockLevels, LevelUnlockMode == Unlock::Completion,
                                   LevelUnlockMode == Unlock::Coins);
        } else {
            manager->Load(range.Min, range.Max, -1, false);
        }
        worlds->Items()[static_cast<size_t>(i)]->SetLevels(std::move(manager));
    }
    // From here `levels` and the selected world share one manager, so a change made through either
    // is seen by both. With no world selected, the empty manager stays.
    if (World* selected = worlds->Selected()) levels = selected->SharedLevels();
}

void GameManager::LoadCharacters() {
    // Runs whether or not worlds are used, as characters belong to no world.
    switch (CharacterSetupMode) {
        case Setup::FromResources: characters->Load(1, NumberOfAutoCreatedCharacters, -1, false); break;
        case Setup::Automatic:
            characters->LoadAutomatic(1, NumberOfAutoCreatedCharacters, CoinsToUnlockCharacters,
                                      CharacterUnlockMode == Unlock::Completion, CharacterUnlockMode == Unlock::Coins);
            break;
        case Setup::Specified: Log::Error("Character 'Specified'{}", NotImplemented); break;
        default: break;
    }
}

// Judged from the screen's proportions: 1920 by 1080 is landscape, 1080 by 1920 portrait, and a
// square screen counts as landscape.
DeviceOrientation GameManager::CurrentOrientation() {
    return Screen::Width() >= Screen::Height() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

void GameManager::SetDisplayProperties() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the earlier measures stay as they are, the physical ones included.
    if (!camera) return;
    const Vec2 size = Screen::Size();
    WorldBottomLeftPosition = camera->ScreenToWorldPoint({0, 0, 0});
    WorldTopRightPosition = camera->ScreenToWorldPoint({size.x, size.y, 0});
    // The screen's corners on the plane z = 0, for a camera looking along +z.
    const float depth = -camera->Owner().Position().z;
    // A camera at z = -10 gives a depth of 10, the distance along its view to the plane.
    WorldBottomLeftPositionXYPlane = camera->ScreenToWorldPoint({0, 0, depth});
    WorldTopRightPositionXYPlane = camera->ScreenToWorldPoint({size.x, size.y, depth});
    WorldSize = WorldTopRightPosition - WorldBottomLeftPosition;
    // A camera aspect of 4:3 gives 1, and 16:9 gives about 1.33.
    AspectRatioMultiplier = camera->Aspect() * 0.75f;
    const float dotsPerInch = Device::DotsPerInch();
    const Vec2 inches = dotsPerInch > 0 ? size / dotsPerInch : Vec2(0);
    // A screen 1200 pixels high at 300 dots per inch is 4 inches tall, so a reference of 8 gives
    // 2. An unknown density leaves the inches at 0, and the multiplier becomes 0 instead of a
    // division by zero.
    PhysicalScreenHeightMultiplier = inches.y > 0 ? ReferencePhysicalScreenHeightInInches / inches.y : 0;
    Log::Info(
        "GameManager: SetDisplayProperties()\nWorld: ({}, {}) to ({}, {})\nAspectRatioMultiplier: {}\n"
        "PhysicalScreenHeightMultiplier: {}\nPhysical size: {:.2f}x{:.2f}\"",
        WorldBottomLeftPosition.x, WorldBottomLeftPosition.y, WorldTopRightPosition.x, WorldTopRightPosition.y,
        AspectRatioMultiplier, PhysicalScreenHeightMultiplier, inches.x, inches.y);
}

Task GameManager::CheckDisplayChanges() {
    // Records the present state first, so that the opening pass does not report a change that
    // never happened.
    resolution = Screen::Size();
    orientation = CurrentOrientation();
    while (true) {
        const Vec2 size = Screen::Size();
        if (!Approximately(resolution.x, size.x) || !Approximately(resolution.y, size.y)) {
            const Vec2 old = std::exchange(resolution, size);
            // The measures are renewed before anyone is told, so listeners read values that fit
            // the new size. The event below fires at once, while the queued message waits for
            // OnFrame.
            SetDisplayProperties();
            SafeQueueMessage(std::make_shared<ResolutionChangedMessage>(old, size));
            if (OnResolutionChange.HasListeners()) OnResolutionChange(size);
        }
        const DeviceOrientation now = CurrentOrientation();
        const bool flat = now == DeviceOrientation::FaceUp || now == DeviceOrientation::FaceDown;
        // Checked apart from the size, so turning the device can report both a new resolution and
        // a new orientation in one pass.
        if (now != DeviceOrientation::Unknown && !flat && now != orientation) {
            const DeviceOrientation old = std::exchange(orientation, now);
            SetDisplayProperties();
            SafeQueueMessage(std::make_shared<DeviceOrientationChangedMessage>(old, now));
            if (OnOrientationChange.HasListeners()) OnOrientationChange(now);
        }
        // Gives control back between checks; a change may therefore be noticed as late as this
        // delay.
        co_await Seconds(DisplayChangeCheckDelay);
    }
}

void GameManager::OnFrame() {
    if (!IsRegistered()) return;
    // Queued before the queue is processed, so the update message goes out in its own frame,
    // behind whatever has been queued since the last one.
    messenger->QueueMessage(std::make_shared<UpdateMessage>());
    messenger->ProcessQueue();
}

// Writes the counters and volumes under the keys that GameSetup reads. The unlocked flag is absent
// because SetIsUnlocked stores it itself, and one Save at the end covers the whole group.
void GameManager::SaveState() {
    Log::Info("GameManager: SaveState");
    PreferencesFactory::SetInt("TimesPlayedForRatingPrompt", TimesPlayedForRatingPrompt);
    PreferencesFactory::SetInt("TimesGamePlayed", TimesGamePlayed);
    PreferencesFactory::SetInt("TimesLevelsPlayed", TimesLevelsPlayed);
    PreferencesFactory::SetFloat("BackGroundAudioVolume", backGroundAudioVolume, false);
    PreferencesFactory::SetFloat("EffectAudioVolume", effectAudioVolume, false);
    PreferencesFactory::Save();
}

}  // namespace kerbside
