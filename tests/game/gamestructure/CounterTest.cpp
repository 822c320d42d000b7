/*
 * Checks a counter's limits, its reports to a listener, the names of its preference keys and what
 * it saves. Journal turns each callback into a line of text, so one comparison covers both the
 * values and the order of the reports. Loading and saving happen when LoadFromPrefs and
 * UpdatePlayerPrefs are called, and the tests look at the store around those calls. Where reports
 * do not matter, a null listener is passed.
 */
#include "game/gamestructure/counters/Counter.h"

#include "engine/platform/Prefs.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Writes down each report it is given.
struct Journal : ICounterChangedCallback {
    // The callback is handed the old value and reads the new one from the counter, so it relies on
    // being called after the change.
    void CounterIntAmountChanged(Counter& counter, int old) override {
        lines.push_back(fmt::format("amount {} -> {}", old, counter.IntAmount()));
    }
    void CounterIntAmountBestChanged(Counter& counter, int old) override {
        lines.push_back(fmt::format("best {} -> {}", old, counter.IntAmountBest()));
    }
    void CounterFloatAmountChanged(Counter& counter, float old) override {
        lines.push_back(fmt::format("amount {} -> {}", old, counter.FloatAmount()));
    }
    void CounterFloatAmountBestChanged(Counter& counter, float old) override {
        lines.push_back(fmt::format("best {} -> {}", old, counter.FloatAmountBest()));
    }
    std::vector<std::string> lines;
};

using CounterTest = SceneTest;
using Save = CounterConfiguration::SaveType;

TEST_F(CounterTest, ClampsTheAmountButNotTheBestAndReportsInOrder) {
    Journal journal;
    Counter lives({.Name = "Lives", .IntMaximum = 5, .IntDefault = 3}, "P0.", 0, &journal, CounterOwnerKind::Player);
    EXPECT_TRUE(journal.lines.empty());  // the default is set before anyone listens
    lives.Set(10);
    // 10 and 11 are both cut to the maximum of 5. The second call leaves the amount unchanged but
    // is still reported as 5 -> 5, while the best does not rise and is not reported again.
    lives.Set(11);
    EXPECT_EQ(lives.IntAmount(), 5);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"amount 3 -> 5", "best 3 -> 5", "amount 5 -> 5"}));
    // Brings the amount back to its default of 3 and leaves the best at 5.
    lives.Reset();
    EXPECT_EQ(lives.IntAmount(), 3);
    EXPECT_EQ(lives.IntAmountBest(), 5);
}

TEST_F(CounterTest, NamesItsKeysByOwner) {
    // A player's score, coins and lives have special keys, while other names get a prefix for
    // their type, CI for int and CF for float. Score under another owner loses its special amount
    // key but keeps the same key for its best.
    const struct {
        std::string name;
        CounterConfiguration::CounterTypeEnum type;
        CounterOwnerKind owner;
        std::string key, best;
    } cases[] = {
        {"Score", CounterConfiguration::CounterTypeEnum::Int, CounterOwnerKind::Player, "P0.TotalScore", "P0.HS"},
        {"Coins", CounterConfiguration::CounterTypeEnum::Int, CounterOwnerKind::Player, "P0.TotalCoins",
         "P0.CIH.Coins"},
        {"Lives", CounterConfiguration::CounterTypeEnum::Int, CounterOwnerKind::Player, "P0.Lives", "P0.CIH.Lives"},
        {"BluePrints", CounterConfiguration::CounterTypeEnum::Int, CounterOwnerKind::Player, "P0.CI.BluePrints",
         "P0.CIH.BluePrints"},
        {"Progress", CounterConfiguration::CounterTypeEnum::Float, CounterOwnerKind::Level, "P0.CF.Progress",
         "P0.ProgressBest"},
        {"Score", CounterConfiguration::CounterTypeEnum::Int, CounterOwnerKind::Other, "P0.CI.Score", "P0.HS"},
    };
    for (const auto& c : cases) {
        const Counter counter({.Name = c.name, .CounterType = c.type}, "P0.", 0, nullptr, c.owner);
        EXPECT_EQ(counter.PrefsKey(), c.key) << c.name;
        EXPECT_EQ(counter.PrefsKeyBest(), c.best) << c.name;
    }
}

TEST_F(CounterTest, OnlySavedCopiesReachTheStore) {
    const CounterConfiguration kept{.Name = "Keys", .IntMaximum = 10, .Save = Save::Always};
    Prefs::SetInt("P0.CI.Keys", 40);
    Counter keys(kept, "P0.", 0, nullptr, CounterOwnerKind::Player);
    keys.LoadFromPrefs();
    EXPECT_EQ(keys.IntAmount(), 10);
    // The stored 40 is above the maximum of 10, so the amount is clamped while the saved copy
    // keeps 40. Writing back straight after loading therefore does not replace the stored number
    // with the clamped one.
    EXPECT_EQ(keys.IntAmountSaved, 40);  // as stored, until the amount changes
    keys.UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P0.CI.Keys"), 40);

    Counter lost({.Name = "Lost", .Save = Save::None, .SaveBest = Save::None}, "P0.", 1, nullptr,
                 CounterOwnerKind::Player);
    lost.Set(7);
    // Saving is off for both the amount and the best, so this call must create neither key.
    lost.UpdatePlayerPrefs();
    EXPECT_FALSE(Prefs::Has("P0.CI.Lost"));
    EXPECT_FALSE(Prefs::Has("P0.CIH.Lost"));
}

TEST_F(CounterTest, NormalisesWithinItsRange) {
    Counter fuel({.Name = "Fuel", .IntMaximum = 200}, "", 0, nullptr, CounterOwnerKind::Other);
    fuel.Set(50);
    // 50 of 200 is 0.25, which is 25 as a percentage.
    EXPECT_FLOAT_EQ(fuel.GetNormalisedAmount(), 0.25f);
    EXPECT_FLOAT_EQ(fuel.GetAsPercent(), 25);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

TEST_F(CounterTest, AddingPastTheLargestNumberStaysAtTheMaximum) {
    Counter coins({.Name = "Coins"}, "P0.", 0, nullptr, CounterOwnerKind::Player);
    coins.Set(10);
    // 10 plus the largest int does not fit in an int, so a plain addition would overflow. The
    // amount must stop at the maximum, which is the largest int when none is configured.
    coins.Increase(std::numeric_limits<int>::max());
    EXPECT_EQ(coins.IntAmount(), std::numeric_limits<int>::max());
    // Taking away a negative number adds, and the smallest int has no positive counterpart to
    // negate it to. The amount must stay at the maximum here too.
    coins.Decrease(std::numeric_limits<int>::min());
    EXPECT_EQ(coins.IntAmount(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace kerbside
