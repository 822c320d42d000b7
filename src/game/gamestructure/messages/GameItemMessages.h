/*
 * Declares the messages about levels, players, worlds, characters, items and counters as plain
 * data holders: the constructor stores the values, listeners read the public fields, and ToString
 * gives a text form. Two macros write the classes that differ only in names and types, and
 * CounterChange does the same for counters. Items are held through Ref, a counter through a plain
 * pointer. Where a constructor takes both a new and an old value, the new one comes first.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/messaging/BaseMessage.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/items/World.h"

namespace kerbside {

// What the game-item model announces. Each is queued and delivered at the game manager's next drain; listeners must
// not keep a message beyond the call.

/// A level's run, from the level manager.
class LevelStartedMessage : public BaseMessage {
public:
    // The field has the same name as its class, so inside the message the class has to be written
    // as ::kerbside::Level.
    explicit LevelStartedMessage(::kerbside::Level* level) : Level(level) {}
    std::string ToString() const override;
    Ref<::kerbside::Level> Level;
};
// One class covers both outcomes, so a listener that cares about winning has to read Won.
class LevelEndedMessage : public BaseMessage {
public:
    LevelEndedMessage(::kerbside::Level* level, bool won) : Level(level), Won(won) {}
    std::string ToString() const override;
    Ref<::kerbside::Level> Level;
    bool Won;
};
class LevelPausedMessage : public BaseMessage {
public:
    explicit LevelPausedMessage(::kerbside::Level* level) : Level(level) {}
    std::string ToString() const override;
    Ref<::kerbside::Level> Level;
};
// Holds the same data as the paused message; only the class tells them apart.
class LevelResumedMessage : public BaseMessage {
public:
    explicit LevelResumedMessage(::kerbside::Level* level) : Level(level) {}
    std::string ToString() const override;
    Ref<::kerbside::Level> Level;
};

// One class each, as listeners find messages by their class's name.
#define KERBSIDE_PAIR_MESSAGE(Name, Item, NewField, OldField, ItemField, Value) \
    class Name : public BaseMessage {                                           \
    public:                                                                     \
        Name(::kerbside::Item* item, Value newValue, Value oldValue)            \
            : ItemField(item), NewField(newValue), OldField(oldValue) {}        \
        std::string ToString() const override;                                  \
        Ref<::kerbside::Item> ItemField;                                        \
        Value NewField, OldField;                                               \
    }
// NewField and OldField become the real field names. ToString is only declared, so each class made
// this way needs a definition in the .cpp file or the program will not link. The closing semicolon
// comes from the place of use.
#define KERBSIDE_SELECTION_MESSAGE(Name, Item, NewField, OldField)                                           \
    class Name : public BaseMessage {                                                                        \
    public:                                                                                                  \
        Name(::kerbside::Item* newItem, ::kerbside::Item* oldItem) : NewField(newItem), OldField(oldItem) {} \
        std::string ToString() const override;                                                               \
        Ref<::kerbside::Item> NewField, OldField;                                                            \
    }

/// A manager's selection changed.
KERBSIDE_SELECTION_MESSAGE(LevelChangedMessage, Level, NewLevel, OldLevel);
// For a change from player A to player B the arguments are (B, A).
KERBSIDE_SELECTION_MESSAGE(PlayerChangedMessage, Player, NewPlayer, OldPlayer);
KERBSIDE_SELECTION_MESSAGE(WorldChangedMessage, World, NewWorld, OldWorld);
KERBSIDE_SELECTION_MESSAGE(CharacterChangedMessage, Character, NewCharacter, OldCharacter);

/// A value of one item changed.
KERBSIDE_PAIR_MESSAGE(LevelCoinsChangedMessage, Level, NewCoins, OldCoins, Level, int);
KERBSIDE_PAIR_MESSAGE(LevelScoreChangedMessage, Level, NewScore, OldScore, Level, int);
// A separate class from the score message, so a listener can follow records without seeing each
// score change.
KERBSIDE_PAIR_MESSAGE(LevelHighScoreChangedMessage, Level, NewHighScore, OldHighScore, Level, int);
/// Bit masks: bit n - 1 is star n.
KERBSIDE_PAIR_MESSAGE(StarsWonMessage, Level, NewStarsWon, OldStarsWon, Level, int);
// Player is given twice: first as the item's class, then as the name of the field that holds it.
// The result is a field `Ref<::kerbside::Player> Player`.
KERBSIDE_PAIR_MESSAGE(PlayerCoinsChangedMessage, Player, NewCoins, OldCoins, Player, int);
KERBSIDE_PAIR_MESSAGE(PlayerScoreChangedMessage, Player, NewScore, OldScore, Player, int);
KERBSIDE_PAIR_MESSAGE(PlayerHighScoreChangedMessage, Player, NewHighScore, OldHighScore, Player, int);
// The field has the general GameItem type, so a listener has to ask the item what kind it is, as
// ToString does with IdentifierBase.
KERBSIDE_PAIR_MESSAGE(CoinsChangedMessage, GameItem, NewCoins, OldCoins, GameItem, int);
KERBSIDE_PAIR_MESSAGE(ScoreChangedMessage, GameItem, NewScore, OldScore, GameItem, int);
KERBSIDE_PAIR_MESSAGE(HighScoreChangedMessage, GameItem, NewHighScore, OldHighScore, GameItem, int);
#undef KERBSIDE_PAIR_MESSAGE
#undef KERBSIDE_SELECTION_MESSAGE

/// A player's lives, health or name changed; the game was won.
class LivesChangedMessage : public BaseMessage {
public:
    // No player is carried, only the two values.
    LivesChangedMessage(int newLives, int oldLives) : NewLives(newLives), OldLives(oldLives) {}
    std::string ToString() const override;
    int NewLives, OldLives;
};
class HealthChangedMessage : public BaseMessage {
public:
    HealthChangedMessage(float newHealth, float oldHealth) : NewHealth(newHealth), OldHealth(oldHealth) {}
    std::string ToString() const override;
    float NewHealth, OldHealth;
};
class CustomNameChangedMessage : public BaseMessage {
public:
    // The strings are taken by value and moved in, so the message owns its text and the caller's
    // strings may be gone by the time it is delivered.
    CustomNameChangedMessage(std::string newName, std::string oldName)
        : NewName(std::move(newName)), OldName(std::move(oldName)) {}
    std::string ToString() const override;
    std::string NewName, OldName;
};
// Has no data and no ToString of its own, so its text is whatever BaseMessage gives.
class GameWonMessage : public BaseMessage {};

/// Any counter of any item changed. The new amount is read from the counter when the message is made.
template <class Value>
class CounterChange : public BaseMessage {
public:
    // Taking a reference means Counter is never set to null here. Only its address is kept, and
    // the message does not own it.
    CounterChange(::kerbside::GameItem* item, const ::kerbside::Counter& counter, Value newAmount, Value oldAmount)
        : GameItem(item), Counter(&counter), NewAmount(newAmount), OldAmount(oldAmount) {}
    std::string ToString() const override;
    Ref<::kerbside::GameItem> GameItem;
    /// Lives as long as its item; valid while the message is delivered.
    const ::kerbside::Counter* Counter;
    // Copies, fixed when the message is made. If a counter goes from 4 to 5 to 6 before the queue
    // is drained, listeners get (5, 4) and then (6, 5), although the counter already holds 6 at
    // both deliveries.
    Value NewAmount, OldAmount;
};
// The four classes below differ in the value type and in whether they follow the current or the
// best amount. Their constructors take only the old amount, which leaves no way to pass a new one
// that disagrees with the counter.
class CounterIntAmountChangedMessage : public CounterChange<int> {
public:
    CounterIntAmountChangedMessage(::kerbside::GameItem* item, const ::kerbside::Counter& counter, int oldAmount);
};
// oldAmount is the best amount before this change.
class CounterIntAmountBestChangedMessage : public CounterChange<int> {
public:
    CounterIntAmountBestChangedMessage(::kerbside::GameItem* item, const ::kerbside::Counter& counter, int oldAmount);
};
class CounterFloatAmountChangedMessage : public CounterChange<float> {
public:
    CounterFloatAmountChangedMessage(::kerbside::GameItem* item, const ::kerbside::Counter& counter, float oldAmount);
};
// The float form of the best-amount message; oldAmount is again the earlier best.
class CounterFloatAmountBestChangedMessage : public CounterChange<float> {
public:
    CounterFloatAmountBestChangedMessage(::kerbside::GameItem* item, const ::kerbside::Counter& counter,
                                         float oldAmount);
};

}  // namespace kerbside
