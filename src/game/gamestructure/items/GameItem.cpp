/*
 * Gives a game item its identity, unlock state, counters and settings, and carries them to and
 * from the preferences store. An item is made through Initialise or copied from an asset by
 * LoadAsset; either way InitialiseNonScriptableObjectValues must then build the key prefixes and
 * read the stored state before the counters can be used. From then on a counter change comes back
 * through the callbacks, which queue messages on the item's bus. UpdatePlayerPrefs writes the
 * state back under the same keys.
 */
#include "game/gamestructure/items/GameItem.h"

#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "game/framework/messaging/Messenger.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {
namespace {

/// The settings' own float comparison: relative, and near zero only a few of the smallest steps.
bool SettingsEqual(float a, float b) {
    // At 100 the tolerance is 0.0001, so 100 and 100.00005 are equal, while 0 and 0.001 are not.
    // The floor keeps the tolerance above zero; without it the strict comparison would find 0
    // different from 0.
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

}  // namespace

// Number, the unlock state and the counters are absent because they are not asset data: loading
// and initialisation fill them.
void GameItem::Describe(Type<GameItem>& type) {
    type.Field("LocalisableName", &GameItem::LocalisableName)
        .Field("LocalisableDescription", &GameItem::LocalisableDescription)
        .Field("LocalisableDescription2", &GameItem::LocalisableDescription2)
        .Field("StartUnlocked", &GameItem::StartUnlocked)
        .Field("UnlockWithCoins", &GameItem::UnlockWithCoins)
        .Field("UnlockWithCompletion", &GameItem::UnlockWithCompletion)
        .Field("ValueToUnlock", &GameItem::ValueToUnlock)
        .Field("Variables", &GameItem::Variables)
        .Field("LocalisablePrefabs", &GameItem::LocalisablePrefabs)
        .Field("LocalisableSprites", &GameItem::LocalisableSprites);
}

// Copies the definition and identity but not the counters, prefixes, unlock state or borrowed
// pointers. Counters call back to the item that made them, so a copy has to be initialised to get
// its own. A new data field must be added here by hand.
GameItem::GameItem(const GameItem& other)
    : Referable(other),
      Number(other.Number),
      LocalisableName(other.LocalisableName),
      LocalisableDescription(other.LocalisableDescription),
      LocalisableDescription2(other.LocalisableDescription2),
      StartUnlocked(other.StartUnlocked),
      UnlockWithCoins(other.UnlockWithCoins),
      UnlockWithCompletion(other.UnlockWithCompletion),
      ValueToUnlock(other.ValueToUnlock),
      Variables(other.Variables),
      LocalisablePrefabs(other.LocalisablePrefabs),
      LocalisableSprites(other.LocalisableSprites),
      identifierBase(other.identifierBase),
      identifierBasePrefs(other.identifierBasePrefs),
      sprite(other.sprite),
      spriteTriedLoading(other.spriteTriedLoading) {}

GameItem::~GameItem() = default;

// The fallback key needs the prefix built by initialisation; before that it would be plain "Name".
std::string GameItem::Name() const {
    if (!LocalisableName.IsLocalisedWithNoKey()) return LocalisableName.GetValue();
    if (auto text = GlobalLocalisation::GetText(FullKey("Name"))) return *text;
    return IdentifierBase() + " " + std::to_string(Number);
}

std::string GameItem::Description() const {
    if (LocalisableDescription.IsLocalisedWithNoKey()) return *GlobalLocalisation::GetText(FullKey("Desc"), {}, true);
    return LocalisableDescription.GetValue();
}

std::string GameItem::Description2() const {
    if (LocalisableDescription2.IsLocalisedWithNoKey()) return *GlobalLocalisation::GetText(FullKey("Desc"), {}, true);
    return LocalisableDescription2.GetValue();
}

void GameItem::Initialise(const GameConfiguration& configuration, Player* owner, Messenger* bus, int number,
                          LocalisableText name, LocalisableText description, int valueToUnlock, std::string identifier,
                          std::string identifierPrefs) {
    // The identity and number come first because the prefixes are built from them below.
    identifierBase = std::move(identifier);
    identifierBasePrefs = std::move(identifierPrefs);
    Number = number;
    LocalisableName = std::move(name);
    LocalisableDescription = std::move(description);
    // Made items have no second description; a key-less one falls back to the first's key.
    LocalisableDescription2 = LocalisableText::CreateLocalised("");
    ValueToUnlock = valueToUnlock;
    InitialiseNonScriptableObjectValues(configuration, owner, bus);
}

void GameItem::InitialiseNonScriptableObjectValues(const GameConfiguration& gameConfiguration, Player* owner,
                                                   Messenger* bus) {
    configuration = &gameConfiguration;
    messenger = bus;
    player = owner;
    const bool isPlayer = IdentifierBase() == "Player";
    // Level 12 of player 0 gets "L12." and "P0.L12."; a player, or an item without one, uses the
    // same prefix for both. The owning player must already be initialised, or its part would be
    // empty.
    prefsPrefix = IdentifierBasePrefs() + std::to_string(Number) + ".";
    prefsPrefixPlayer = isPlayer || !player ? prefsPrefix : player->PrefsPrefix() + prefsPrefix;

    // These keys lack the player's prefix, so all local players share one record per item.
    HighScoreLocalPlayers = PreferencesFactory::GetInt(prefsPrefix + "HSLP", 0);
    HighScoreLocalPlayersPlayerNumber = PreferencesFactory::GetInt(prefsPrefix + "HSLPN", -1);
    OldHighScoreLocalPlayers = HighScoreLocalPlayers;

    counters.clear();
    if (const GameConfiguration::List* list = GetCounterConfiguration()) {
        for (size_t i = 0; i < list->size(); ++i) {
            // The index becomes the counter's identifier and matches GetCounterIndex. Loading
            // calls back into this item before coinsCounter and scoreCounter are set, which is
            // harmless on a first initialisation because the callbacks return until initialised is
            // true.
            counters.push_back(
                std::make_unique<Counter>((*list)[i], prefsPrefixPlayer, static_cast<int>(i), this, OwnerKind()));
            counters.back()->LoadFromPrefs();
        }
    }
    const int coins = GetCounterIndex("Coins");
    const int score = GetCounterIndex("Score");
    coinsCounter = coins >= 0 ? counters[static_cast<size_t>(coins)].get() : nullptr;
    scoreCounter = score >= 0 ? counters[static_cast<size_t>(score)].get() : nullptr;
    // Score, Coins and the callbacks use both pointers without a null check.
    if (!coinsCounter || !scoreCounter) throw ContentError(IdentifierBase() + " counters lack \"Coins\" or \"Score\"");

    if (StartUnlocked) {
        IsUnlocked = IsUnlockedAnimationShown = true;
    } else {
        // The store can only add the unlock: an item already marked unlocked stays so when the key
        // is absent.
        if (GetSettingBool("IsU", false)) IsUnlocked = true;
        IsUnlockedAnimationShown = GetSettingBool("IsUAS", false);
    }
    Variables.Load(prefsPrefixPlayer);
    // Runs with counters, unlock state and variables loaded, but while counter changes still send
    // no messages.
    CustomInitialisation();
    initialised = true;
}

void GameItem::UpdatePlayerPrefs() {
    SetSetting("IsU", IsUnlocked ? 1 : 0, 0);
    SetSetting("IsUAS", IsUnlockedAnimationShown ? 1 : 0, 0);
    // 0 and -1 mean no record and are also the defaults on reading, so they need no key.
    if (HighScoreLocalPlayers != 0) PreferencesFactory::SetInt(prefsPrefix + "HSLP", HighScoreLocalPlayers);
    if (HighScoreLocalPlayersPlayerNumber != -1) {
        PreferencesFactory::SetInt(prefsPrefix + "HSLPN", HighScoreLocalPlayersPlayerNumber);
    }
    Variables.UpdatePlayerPrefs(prefsPrefixPlayer);
    for (const auto& counter : counters) counter->UpdatePlayerPrefs();
}

// Puts each owner's prefix in front until it reaches the player: "SW" on level 12 becomes
// "L12.SW", then "P0.L12.SW". Without a player it stays "L12.SW".
std::string GameItem::SettingKey(std::string_view key) const {
    std::string composed(key);
    const GameItem* item = this;
    while (item->IdentifierBase() != "Player" && item->player) {
        composed = item->prefsPrefix + composed;
        item = item->player;
    }
    return item->prefsPrefix + composed;
}

void GameItem::SetSetting(std::string_view key, int value, int defaultValue) {
    if (value == defaultValue) {
        // With no key, a later read returns the default passed to it, so readers should pass the
        // same default as writers.
        PreferencesFactory::DeleteKey(SettingKey(key));
    } else {
        PreferencesFactory::SetInt(SettingKey(key), value);
    }
}

void GameItem::SetSetting(std::string_view key, bool value, bool defaultValue) {
    SetSetting(key, value ? 1 : 0, defaultValue ? 1 : 0);
}

// Pass std::string objects here: two string literals would convert to bool first and pick the
// overload above.
void GameItem::SetSetting(std::string_view key, const std::string& value, const std::string& defaultValue) {
    if (value == defaultValue) {
        PreferencesFactory::DeleteKey(SettingKey(key));
    } else {
        PreferencesFactory::SetString(SettingKey(key), value);
    }
}

void GameItem::SetSettingFloat(std::string_view key, float value, float defaultValue) {
    if (SettingsEqual(value, defaultValue)) {
        PreferencesFactory::DeleteKey(SettingKey(key));
    } else {
        PreferencesFactory::SetFloat(SettingKey(key), value);
    }
}

int GameItem::GetSettingInt(std::string_view key, int defaultValue) const {
    return PreferencesFactory::GetInt(SettingKey(key), defaultValue);
}
bool GameItem::GetSettingBool(std::string_view key, bool defaultValue) const {
    // Any stored number other than 1 reads as false.
    return GetSettingInt(key, defaultValue ? 1 : 0) == 1;
}
float GameItem::GetSettingFloat(std::string_view key, float defaultValue) const {
    return PreferencesFactory::GetFloat(SettingKey(key), defaultValue);
}
std::string GameItem::GetSettingString(std::string_view key, const std::string& defaultValue) const {
    return PreferencesFactory::GetString(SettingKey(key), defaultValue);
}

// The first match wins. The -1 for an unknown name makes GetCounter throw std::out_of_range, since
// it turns into a huge index.
int GameItem::GetCounterIndex(std::string_view name) const {
    for (size_t i = 0; i < counters.size(); ++i) {
        if (counters[i]->Configuration().Name == name) return static_cast<int>(i);
    }
    return -1;
}

const GameConfiguration::List* GameItem::GetCounterConfiguration() const {
    return &configuration->DefaultGameItemCounterConfiguration();
}

void GameItem::Queue(std::shared_ptr<BaseMessage> message) const {
    // An item without a bus drops the message.
    if (messenger) messenger->QueueMessage(std::move(message));
}

// Coins going from 10 to 15 queue a CoinsChangedMessage with 15 and 10, then the general counter
// message. The initialised test must come first, as coinsCounter is null before that.
void GameItem::CounterIntAmountChanged(Counter& counter, int oldAmount) {
    if (!initialised) return;
    if (counter.Identifier() == coinsCounter->Identifier()) {
        SendCoinsChangedMessage(counter.IntAmount(), oldAmount);
    } else if (counter.Identifier() == scoreCounter->Identifier()) {
        SendScoreChangedMessage(counter.IntAmount(), oldAmount);
    }
    Queue(std::make_shared<CounterIntAmountChangedMessage>(this, counter, oldAmount));
}

// Follows the amount's own messages: a score going from 40 to 60 over a best of 50 queues the
// score change, then a high score of 60 with 50 as the old one.
void GameItem::CounterIntAmountBestChanged(Counter& counter, int oldAmount) {
    if (!initialised) return;
    if (counter.Identifier() == scoreCounter->Identifier()) {
        SendHighScoreChangedMessage(counter.IntAmountBest(), oldAmount);
    }
    Queue(std::make_shared<CounterIntAmountBestChangedMessage>(this, counter, oldAmount));
}

void GameItem::CounterFloatAmountChanged(Counter& counter, float oldAmount) {
    if (initialised) Queue(std::make_shared<CounterFloatAmountChangedMessage>(this, counter, oldAmount));
}

void GameItem::CounterFloatAmountBestChanged(Counter& counter, float oldAmount) {
    if (initialised) Queue(std::make_shared<CounterFloatAmountBestChangedMessage>(this, counter, oldAmount));
}

void GameItem::SendScoreChangedMessage(int newScore, int oldScore) {
    Queue(std::make_shared<ScoreChangedMessage>(this, newScore, oldScore));
}
void GameItem::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    Queue(std::make_shared<HighScoreChangedMessage>(this, newHighScore, oldHighScore));
}
void GameItem::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    Queue(std::make_shared<CoinsChangedMessage>(this, newCoins, oldCoins));
}

std::shared_ptr<GameItem> GameItem::LoadAsset(const std::string& path) {
    const Asset<GameItem> asset = GameManager::LoadResource<GameItem>(path, true);
    if (!asset) return nullptr;
    // A copy of the registered subtype, so that each load starts from the asset as shipped.
    const TypeInfo& type = RegisteredType(TypeName(typeid(*asset)));
    // Creating the asset's actual subtype keeps its extra fields and lets the cast in
    // LoadFromResources succeed. The casts to void pointers yield the start of the whole object,
    // which an untyped copy needs when the GameItem part may lie elsewhere in it.
    std::shared_ptr<GameItem> copy(dynamic_cast<GameItem*>(type.create().release()));
    type.Copy(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(asset.Get()), {});
    return copy;
}

}  // namespace kerbside
