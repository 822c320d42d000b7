/*
 * Keeps a level's won stars as bits in one integer, together with its best time and a link to its
 * progress counter. Initialisation reads stars and time from the settings and UpdatePlayerPrefs
 * writes them back under the same keys. Star changes all pass through SetStarsWon, which queues
 * the message.
 */
#include "game/gamestructure/items/Level.h"

#include <bit>

#include "engine/scene/Type.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {
namespace {

// Star 1 gives 1 and star 3 gives 4. The mask keeps the shift within 0 to 31, so star 33 shares
// the bit of star 1.
uint32_t StarBit(int starNumber) { return uint32_t{1} << ((starNumber - 1) & 31); }

}  // namespace

void Level::Describe(Type<Level>& type) {
    type.Extends<GameItem>()
        .Field("StarTotalCount", &Level::StarTotalCount)
        .Field("Star1Target", &Level::Star1Target)
        .Field("Star2Target", &Level::Star2Target)
        .Field("Star3Target", &Level::Star3Target)
        .Field("Star4Target", &Level::Star4Target)
        .Field("TimeTarget", &Level::TimeTarget)
        .Field("ScoreTarget", &Level::ScoreTarget)
        .Field("CoinTarget", &Level::CoinTarget);
}

void Level::SetStarsWon(int mask) {
    const int old = std::exchange(starsWon, mask);
    // Setting the same mask again queues nothing.
    if (IsInitialised() && old != mask) Queue(std::make_shared<StarsWonMessage>(this, mask, old));
}

void Level::StarWon(int starNumber, bool isWon) {
    const uint32_t mask = static_cast<uint32_t>(starsWon);
    SetStarsWon(static_cast<int>(isWon ? mask | StarBit(starNumber) : mask & ~StarBit(starNumber)));
}

bool Level::IsStarWon(int starNumber) const { return (static_cast<uint32_t>(starsWon) & StarBit(starNumber)) != 0; }

int Level::StarsWonCount() const {
    if (StarTotalCount < 1) return 0;
    // With 3 stars own is 7, so a stored mask of 13 counts as 5, which is two stars. From 32 stars
    // up the full mask is used, because shifting a 32-bit value by 32 is undefined.
    const uint32_t own = StarTotalCount >= 32 ? ~uint32_t{0} : (uint32_t{1} << StarTotalCount) - 1;
    return std::popcount(static_cast<uint32_t>(starsWon) & own);
}

void Level::CustomInitialisation() {
    const int progress = GetCounterIndex("Progress");
    // A negative index means the level has no such counter; Progress then reads 0 and SetProgress
    // does nothing.
    progressCounter = progress >= 0 ? &GetCounter(progress) : nullptr;
    SetStarsWon(GetSettingInt("SW", 0));
    TimeBest = GetSettingFloat("TimeBest", 0);
}

void Level::UpdatePlayerPrefs() {
    GameItem::UpdatePlayerPrefs();
    SetSetting("SW", starsWon, 0);
    SetSettingFloat("TimeBest", TimeBest, 0);
}

const GameConfiguration::List* Level::GetCounterConfiguration() const {
    return &Configuration()->LevelCounterConfiguration();
}

void Level::SendScoreChangedMessage(int newScore, int oldScore) {
    Queue(std::make_shared<LevelScoreChangedMessage>(this, newScore, oldScore));
}
void Level::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    Queue(std::make_shared<LevelHighScoreChangedMessage>(this, newHighScore, oldHighScore));
}
void Level::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    Queue(std::make_shared<LevelCoinsChangedMessage>(this, newCoins, oldCoins));
}

}  // namespace kerbside
