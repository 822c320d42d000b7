#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/localisation/LocalisableObject.h"
#include "game/gamestructure/counters/Counter.h"
#include "game/gamestructure/items/Variables.h"

namespace kerbside {

class Messenger;
class Node;
class Player;

/// The base of per-item extension assets, which carry whatever extra data an item kind needs.
class GameItemExtension : public Referable {
public:
    static void Describe(Type<GameItemExtension>&) {}
};
class BaseMessage;

/// What the game-item model numbers and persists: levels, worlds, players, characters, generic items. An item has an
/// identity ("Level" and "L", and a number), a name, unlock state and rules, counters and variables. Its state lies in
/// the store under keys built from its identity: "L12." for level 12, and "P0.L12." for what belongs to player 0.
/// Items are data assets, copied when loaded, or made by their manager; each is initialised once before use, and
/// sends no messages until then.
class GameItem : public Referable, public ICounterChangedCallback {
public:
    enum class UnlockModeType { Custom, Completion, Coins };
    enum class LocalisablePrefabType { Custom, SelectionMenu, InGame, UnlockWindow, SelectionPreview };
    enum class LocalisableSpriteType { Custom, SelectionMenu, InGame, UnlockWindow };

    /// A template chosen by purpose, or by name for Custom.
    struct LocalisablePrefabEntry {
        static void Describe(Type<LocalisablePrefabEntry>& type);
        GameItem::LocalisablePrefabType LocalisablePrefabType = GameItem::LocalisablePrefabType::Custom;
        std::string Name;
        ::kerbside::LocalisablePrefab LocalisablePrefab;
    };
    /// A picture chosen by purpose, or by name for Custom.
    struct LocalisableSpriteEntry {
        static void Describe(Type<LocalisableSpriteEntry>& type);
        GameItem::LocalisableSpriteType LocalisableSpriteType = GameItem::LocalisableSpriteType::Custom;
        std::string Name;
        ::kerbside::LocalisableSprite LocalisableSprite;
    };

    static void Describe(Type<GameItem>& type);

    GameItem() = default;
    GameItem(const GameItem& other);
    GameItem& operator=(const GameItem&) = delete;
    ~GameItem() override;

    // Identity.
    virtual std::string IdentifierBase() const { return identifierBase; }
    virtual std::string IdentifierBasePrefs() const { return identifierBasePrefs; }
    int Number = 0;
    /// `_prefsPrefix` + key: "L12." + key.
    std::string FullKey(std::string_view key) const { return prefsPrefix + std::string(key); }
    const std::string& PrefsPrefix() const { return prefsPrefix; }
    const std::string& PrefsPrefixPlayer() const { return prefsPrefixPlayer; }

    /// The localised name; else the text of "L12.Name"; else "Level 12".
    std::string Name() const;
    std::string Description() const;
    std::string Description2() const;
    /// Without a key, the name and descriptions fall back to the texts of "L12.Name" and "L12.Desc".
    LocalisableText LocalisableName = LocalisableText::CreateLocalised("");
    LocalisableText LocalisableDescription = LocalisableText::CreateLocalised("");
    LocalisableText LocalisableDescription2 = LocalisableText::CreateLocalised("");

    // Unlocking.
    bool StartUnlocked = false;
    bool UnlockWithCoins = true;
    bool UnlockWithCompletion = false;
    /// The coin price.
    int ValueToUnlock = 0;
    /// Setting this alone is lost at the next start: UpdatePlayerPrefs keeps it.
    bool IsUnlocked = false;
    bool IsUnlockedAnimationShown = false;

    ::kerbside::Variables Variables;

    // Pictures and templates, in the current language with a fallback to their default.
    std::vector<LocalisablePrefabEntry> LocalisablePrefabs;
    std::vector<LocalisableSpriteEntry> LocalisableSprites;
    /// The main picture: set, or "<Kind>/<Kind>_<number>.png" among the resources, looked up once.
    Asset<::kerbside::Sprite> Sprite();
    void SetSprite(Asset<::kerbside::Sprite> value) { sprite = std::move(value), spriteTriedLoading = true; }
    Asset<::kerbside::Sprite> GetSpriteByName(std::string_view name) const;
    Asset<::kerbside::Sprite> GetSpriteByType(LocalisableSpriteType type) const;
    Asset<::kerbside::Sprite> GetSprite(LocalisableSpriteType type, std::string_view customName = {}) const;
    Asset<::kerbside::Sprite> GetSpriteSelectionMenu() const {
        return GetSpriteByType(LocalisableSpriteType::SelectionMenu);
    }
    Asset<::kerbside::Sprite> GetSpriteInGame() const { return GetSpriteByType(LocalisableSpriteType::InGame); }
    Asset<::kerbside::Sprite> GetSpriteUnlockWindow() const {
        return GetSpriteByType(LocalisableSpriteType::UnlockWindow);
    }
    Ref<Object> GetPrefab(std::string_view name) const;
    Ref<Object> GetPrefab(LocalisablePrefabType type) const;
    /// A copy of the template in the scene, under `parent` when given; null when the item has no such template.
    Ref<Object> InstantiatePrefab(LocalisablePrefabType type, std::string_view customName = {},
                                  Ref<Object> parent = nullptr, bool worldPositionStays = true) const;
    Ref<Object> GetPrefabSelectionMenu() const { return GetPrefab(LocalisablePrefabType::SelectionMenu); }
    Ref<Object> GetPrefabInGame() const { return GetPrefab(LocalisablePrefabType::InGame); }
    Ref<Object> InstantiatePrefabSelectionMenu(Ref<Object> parent = nullptr, bool worldPositionStays = true) const {
        return InstantiatePrefab(LocalisablePrefabType::SelectionMenu, {}, std::move(parent), worldPositionStays);
    }
    Ref<Object> InstantiatePrefabInGame(Ref<Object> parent = nullptr, bool worldPositionStays = true) const {
        return InstantiatePrefab(LocalisablePrefabType::InGame, {}, std::move(parent), worldPositionStays);
    }

    // Optional data of the item among the resources: "Level/Level_12" (a data file), "Level/Level_GameData_12" and the
    // extension asset "Level/Level_12_Extension". No item kind of this game reads them. The configuration data and
    // the game-data extension are slots that an item kind may fill itself; nothing here loads them.
    std::shared_ptr<const Node> JsonData, JsonGameData, JsonConfigurationData;
    Asset<GameItemExtension> GameItemExtensionData, GameItemExtensionGameData;
    /// Loads whichever of the data and the extension is not held yet; warns when neither exists.
    void LoadData();
    void LoadJsonData();
    std::shared_ptr<const Node> LoadJsonGameData();
    static std::shared_ptr<const Node> LoadJsonDataFile(const std::string& path);
    void LoadGameItemExtension();
    template <class T>
    T* GetExtension() const {
        return dynamic_cast<T*>(GameItemExtensionData.Get());
    }
    void ClearJsonData() { JsonData.reset(); }
    void ClearJsonGameData() { JsonGameData.reset(); }
    void ClearGameItemExtension() { GameItemExtensionData = nullptr; }

    bool IsInitialised() const { return initialised; }
    Player* GetPlayer() const { return player; }
    Messenger* GetMessenger() const { return messenger; }

    /// For items made at run time.
    void Initialise(const GameConfiguration& configuration, Player* player, Messenger* messenger, int number,
                    LocalisableText name, LocalisableText description, int valueToUnlock, std::string identifierBase,
                    std::string identifierBasePrefs);
    /// For every item, made or loaded: reads its state from the store.
    void InitialiseNonScriptableObjectValues(const GameConfiguration& configuration, Player* player,
                                             Messenger* messenger);
    /// Writes its state; the caller saves the store.
    virtual void UpdatePlayerPrefs();

    // Settings under the item's keys (rule: "P0.L12.SW"). A value equal to its default deletes the key.
    void SetSetting(std::string_view key, int value, int defaultValue);
    void SetSetting(std::string_view key, bool value, bool defaultValue);
    void SetSetting(std::string_view key, const std::string& value, const std::string& defaultValue);
    void SetSettingFloat(std::string_view key, float value, float defaultValue);
    int GetSettingInt(std::string_view key, int defaultValue) const;
    bool GetSettingBool(std::string_view key, bool defaultValue) const;
    float GetSettingFloat(std::string_view key, float defaultValue) const;
    std::string GetSettingString(std::string_view key, const std::string& defaultValue) const;

    // Counters.
    Counter& GetCounter(int index) { return *counters.at(static_cast<size_t>(index)); }
    Counter& GetCounter(std::string_view name) { return GetCounter(GetCounterIndex(name)); }
    /// -1 when the item has no such counter.
    int GetCounterIndex(std::string_view name) const;
    int CounterCount() const { return static_cast<int>(counters.size()); }
    int Score() const { return scoreCounter->IntAmount(); }
    void SetScore(int score) { scoreCounter->SetIntAmount(score); }
    void AddPoints(int points) { scoreCounter->Increase(points); }
    void AddPoint() { AddPoints(1); }
    void RemovePoints(int points) { scoreCounter->Decrease(points); }
    void RemovePoint() { RemovePoints(1); }
    int HighScore() const { return scoreCounter->IntAmountBest(); }
    int OldHighScore() const { return scoreCounter->IntAmountBestSaved; }
    int Coins() const { return coinsCounter->IntAmount(); }
    void SetCoins(int coins) { coinsCounter->SetIntAmount(coins); }
    void AddCoins(int coins) { coinsCounter->Increase(coins); }
    void AddCoin() { AddCoins(1); }
    void RemoveCoins(int coins) { coinsCounter->Decrease(coins); }
    void RemoveCoin() { RemoveCoins(1); }

    /// The best score among local players on this item, and who made it (-1: nobody).
    int HighScoreLocalPlayers = 0;
    int HighScoreLocalPlayersPlayerNumber = -1;
    int OldHighScoreLocalPlayers = 0;

    /// The asset at "<type>/<type>_<number>", copied, with that number.
    template <class T>
    static std::shared_ptr<T> LoadFromResources(const std::string& typeName, int number);

    void CounterIntAmountChanged(Counter& counter, int oldAmount) override;
    void CounterIntAmountBestChanged(Counter& counter, int oldAmount) override;
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override;
    void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) override;

protected:
    virtual void CustomInitialisation() {}
    virtual void ParseJsonData(const Node& /*json*/) {}
    virtual void ParseJsonGameData(const Node& /*json*/) {}
    virtual const GameConfiguration::List* GetCounterConfiguration() const;
    virtual CounterOwnerKind OwnerKind() const { return CounterOwnerKind::Other; }
    virtual void SendScoreChangedMessage(int newScore, int oldScore);
    virtual void SendHighScoreChangedMessage(int newHighScore, int oldHighScore);
    virtual void SendCoinsChangedMessage(int newCoins, int oldCoins);
    /// Queues on the item's bus.
    void Queue(std::shared_ptr<BaseMessage> message) const;
    const GameConfiguration* Configuration() const { return configuration; }

private:
    static std::shared_ptr<GameItem> LoadAsset(const std::string& path);
    std::string SettingKey(std::string_view key) const;

    std::string identifierBase, identifierBasePrefs;
    Asset<::kerbside::Sprite> sprite;
    bool spriteTriedLoading = false;
    // Borrowed from the game manager, which outlives every item.
    const GameConfiguration* configuration = nullptr;
    Messenger* messenger = nullptr;
    Player* player = nullptr;
    std::string prefsPrefix, prefsPrefixPlayer;
    std::vector<std::unique_ptr<Counter>> counters;
    Counter* coinsCounter = nullptr;
    Counter* scoreCounter = nullptr;
    bool initialised = false;
};

template <class T>
std::shared_ptr<T> GameItem::LoadFromResources(const std::string& typeName, int number) {
    auto loaded = std::dynamic_pointer_cast<T>(LoadAsset(typeName + "/" + typeName + "_" + std::to_string(number)));
    if (loaded) loaded->Number = number;
    return loaded;
}

}  // namespace kerbside
