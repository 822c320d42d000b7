/*
 * Builds the one-line text of each game-item message and the constructors of the counter messages.
 * Small helpers turn an item reference into a name or number and cover an empty reference, so a
 * change from or to no item can still be printed. Messages of the same layout share a helper or
 * the CounterChange template, whose body is here and is made for int and float. The counter
 * constructors read the new amount from the counter themselves, so the counter has to be changed
 * before its message is made.
 */
#include "game/gamestructure/messages/GameItemMessages.h"

#include "engine/core/Format.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/items/World.h"

namespace kerbside {
namespace {

// An empty reference gives the word null. Selecting a level named Intro when none was selected
// reads "New Level Intro, Old Level null".
template <class Item>
std::string TextOf(const Ref<Item>& item) {
    return item ? item->Name() : std::string("null");
}

// 0 stands for no item, so the text cannot tell a missing item from one whose number is 0.
template <class Item>
int NumberOf(const Ref<Item>& item) {
    return item ? item->Number : 0;
}

}  // namespace

std::string LevelStartedMessage::ToString() const { return "Level " + TextOf(Level); }
// Won is left out of the text, so a won and a lost run print the same line.
std::string LevelEndedMessage::ToString() const { return "Level " + TextOf(Level); }
std::string LevelPausedMessage::ToString() const { return "Level " + TextOf(Level); }
std::string LevelResumedMessage::ToString() const { return "Level " + TextOf(Level); }

std::string LevelChangedMessage::ToString() const {
    return Format("New Level {0}, Old Level {1}", TextOf(NewLevel), TextOf(OldLevel));
}
std::string PlayerChangedMessage::ToString() const {
    return Format("New Player {0}, Old Player {1}", TextOf(NewPlayer), TextOf(OldPlayer));
}
std::string WorldChangedMessage::ToString() const {
    return Format("New World {0}, Old World {1}", TextOf(NewWorld), TextOf(OldWorld));
}
std::string CharacterChangedMessage::ToString() const {
    return Format("New Character {0}, Old Character {1}", TextOf(NewCharacter), TextOf(OldCharacter));
}

// Levels are given by number here, not by name: level 3 going from 5 coins to 6 reads "Level 3,
// New Coins 6, Old Coins 5".
std::string LevelCoinsChangedMessage::ToString() const {
    return Format("Level {0}, New Coins {1}, Old Coins {2}", NumberOf(Level), NewCoins, OldCoins);
}
std::string LevelScoreChangedMessage::ToString() const {
    return Format("Level {0}, New Score {1}, Old Score {2}", NumberOf(Level), NewScore, OldScore);
}
std::string LevelHighScoreChangedMessage::ToString() const {
    return Format("Level {0}, New High Score {1}, Old High Score {2}", NumberOf(Level), NewHighScore, OldHighScore);
}
// The masks are printed as plain integers: stars 1 and 3 are 1 + 4, so "New Stars Won 5" means
// those two stars, not five.
std::string StarsWonMessage::ToString() const {
    return Format("Level {0}, New Stars Won {1}, Old Stars Won {2}", NumberOf(Level), NewStarsWon, OldStarsWon);
}
// The player messages do not say which player changed; that is only in the Player field.
std::string PlayerCoinsChangedMessage::ToString() const {
    return Format("New Coins {0}, Old Coins {1}", NewCoins, OldCoins);
}
std::string PlayerScoreChangedMessage::ToString() const {
    return Format("New Score {0}, Old Score {1}", NewScore, OldScore);
}
std::string PlayerHighScoreChangedMessage::ToString() const {
    return Format("New High Score {0}, Old High Score {1}", NewHighScore, OldHighScore);
}

namespace {
// The label `what` fills {2} twice, once for each value. "Coins" with 7 and 4 on item number 2
// ends in "GameItem Number 2, New Coins 7, Old Coins 4". Without an item the type is blank and the
// number 0.
template <class Item>
std::string ItemChange(const Ref<Item>& item, std::string_view what, int newValue, int oldValue) {
    return Format("GameItem Type {0}, GameItem Number {1}, New {2} {3}, Old {2} {4}",
                  item ? item->IdentifierBase() : std::string(), NumberOf(item), what, newValue, oldValue);
}
}  // namespace

// GameItem is the message's field here, not the class of that name.
std::string CoinsChangedMessage::ToString() const { return ItemChange(GameItem, "Coins", NewCoins, OldCoins); }
std::string ScoreChangedMessage::ToString() const { return ItemChange(GameItem, "Score", NewScore, OldScore); }
std::string HighScoreChangedMessage::ToString() const {
    return ItemChange(GameItem, "High Score", NewHighScore, OldHighScore);
}

std::string LivesChangedMessage::ToString() const { return Format("New Lives {0}, Old Lives {1}", NewLives, OldLives); }
std::string HealthChangedMessage::ToString() const {
    return Format("New Health {0}, Old Health {1}", NewHealth, OldHealth);
}
std::string CustomNameChangedMessage::ToString() const {
    return Format("New Name {0}, Old Name {1}", NewName, OldName);
}

// The item may be empty, but Counter is followed without a check. The constructor takes it from a
// reference, so it is set, yet the counter must still exist when the text is made.
template <class Value>
std::string CounterChange<Value>::ToString() const {
    return Format("GameItem Type {0}, GameItem Number {1}, Counter {2}, New Amount {3}, Old Amount {4}",
                  GameItem ? GameItem->IdentifierBase() : std::string(), NumberOf(GameItem),
                  Counter->Configuration().Name, NewAmount, OldAmount);
}
// ToString is defined in this file, so other files can link only to the value types listed here. A
// counter message with another type needs its own line.
template class CounterChange<int>;
template class CounterChange<float>;

// Called after the change, with the amount saved from before it: for a counter raised from 4 to 7
// the caller passes 4 and 7 is read here.
CounterIntAmountChangedMessage::CounterIntAmountChangedMessage(::kerbside::GameItem* item,
                                                               const ::kerbside::Counter& counter, int oldAmount)
    : CounterChange(item, counter, counter.IntAmount(), oldAmount) {}
// Here oldAmount is the previous best, not the previous current amount, as it is paired with
// IntAmountBest.
CounterIntAmountBestChangedMessage::CounterIntAmountBestChangedMessage(::kerbside::GameItem* item,
                                                                       const ::kerbside::Counter& counter,
                                                                       int oldAmount)
    : CounterChange(item, counter, counter.IntAmountBest(), oldAmount) {}
CounterFloatAmountChangedMessage::CounterFloatAmountChangedMessage(::kerbside::GameItem* item,
                                                                   const ::kerbside::Counter& counter, float oldAmount)
    : CounterChange(item, counter, counter.FloatAmount(), oldAmount) {}
// Pairs the float best with the previous float best.
CounterFloatAmountBestChangedMessage::CounterFloatAmountBestChangedMessage(::kerbside::GameItem* item,
                                                                           const ::kerbside::Counter& counter,
                                                                           float oldAmount)
    : CounterChange(item, counter, counter.FloatAmountBest(), oldAmount) {}

}  // namespace kerbside
