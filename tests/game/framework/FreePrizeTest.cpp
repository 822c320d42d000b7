/*
 * Follows the free prize through its cycle: a delay, a countdown, a prize that is available, a
 * dialog, and coins in the wallet. Start builds a scene with a gift button and a manager whose
 * fields each test can set. A cycle can also be kept in preferences, and those must be written
 * before Start, because the manager takes them up as it starts.
 */
#include "game/framework/freeprize/FreePrizeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Pointing.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/state/ScoreManager.h"

namespace kerbside {
namespace {

class FreePrizeTest : public PointingTest {
protected:
    FreePrizeTest() {
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", "English");
    }
    // The fields are pasted in as a YAML map in braces; the default empty map leaves the manager's
    // own values.
    FreePrizeManager& Start(std::string_view fields = "{}") {
        Build(R"(
- {name: Game, GameManager: {}}
- {name: Dialogs, DialogManager: {}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Gift, UiRect: {anchoredPosition: [0, -250], sizeDelta: [200, 64]}, Image: {}, Button: {},
       OnButtonClickShowFreePrizeDialog: {}}
- {name: Prize, FreePrizeManager: )" +
              std::string(fields) + "}");
        return *FreePrizeManager::Instance;
    }
    double SecondsToPrize(const FreePrizeManager& prize) { return prize.GetTimeToPrize().TotalSeconds(); }
};

TEST_F(FreePrizeTest, AFreshStartCountsDownAtOnceToAPrizeOfTenToNineteenCoins) {
    // The waiting time and the amount are drawn at random, so the limits are tried on twenty fresh
    // managers.
    for (int run = 0; run < 20; ++run) {
        FreePrizeManager& prize = Start();
        EXPECT_TRUE(prize.IsCountingDown());
        // The shortest wait is 600 seconds; one second less is allowed for the time that passes
        // between the start and the reading.
        EXPECT_GE(SecondsToPrize(prize), 599);
        EXPECT_LE(SecondsToPrize(prize), 1800);
        EXPECT_GE(prize.CurrentPrizeAmount, 10);
        EXPECT_LE(prize.CurrentPrizeAmount, 19);
        // Takes the old manager away and lets a frame pass, so that Instance belongs to the one
        // built next.
        Named("Prize").Destroy();
        Step();
    }
}

TEST_F(FreePrizeTest, NotCountingDownBeforeTheDelayNorOnceThePrizeIsThere) {
    // Equal limits fix the delay at 60 seconds, so at the first reading the countdown has not
    // begun and no prize is there.
    FreePrizeManager& prize = Start("{DelayRangeToNextCountdown: {Min: 60, Max: 60}}");
    EXPECT_FALSE(prize.IsCountingDown());
    EXPECT_FALSE(prize.IsPrizeAvailable());
    prize.MakePrizeAvailable();
    EXPECT_FALSE(prize.IsCountingDown());
    EXPECT_TRUE(prize.IsPrizeAvailable());
}

TEST_F(FreePrizeTest, TwoTapsOpenOneDialogWhoseCloseFillsTheWalletOnce) {
    FreePrizeManager& prize = Start();
    prize.MakePrizeAvailable();
    // Read before the dialog closes, because closing starts a new cycle, which may bring another
    // amount.
    const int amount = prize.CurrentPrizeAmount;
    const int before = ScoreManager::GetCoinBalance();
    Step();
    Tap("Canvas/Gift");
    Tap("Canvas/Gift");
    EXPECT_EQ(DialogManager::Instance->Count, 1);
    const Ref<Object> dialog = Object::Find("Dialogs/GeneralMessage(Clone)");
    ASSERT_TRUE(dialog);
    // Closing with Cancel still pays out, so the coins do not depend on which answer is given.
    dialog->Get<DialogInstance>()->DoneCancel();
    Step(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + amount);  // the stored balance, not only the counter
    EXPECT_EQ(GameManager::Instance->GetPlayer()->Coins(), before + amount);
    EXPECT_TRUE(prize.IsCountingDown());
    EXPECT_FALSE(prize.IsShowingFreePrizeDialog);
}

TEST_F(FreePrizeTest, AStoredCycleResumesAndAnUnreadableOneStartsAfresh) {
    // Dates are stored with the month first, so 01/02 is the second of January. Both times are
    // long past, so the resumed cycle has its prize ready at once.
    Prefs::SetString(FreePrizeManager::NextCountdownStartKey, "01/02/2020 03:04:05");
    Prefs::SetString(FreePrizeManager::NextPrizeKey, "01/02/2020 03:14:05");
    FreePrizeManager& resumed = Start("{SaveAcrossRestarts: true}");
    EXPECT_EQ(resumed.NextFreePrizeAvailable, DateTime::From(2020, 1, 2, 3, 14, 5));
    EXPECT_TRUE(resumed.IsPrizeAvailable());
    // Resuming must not write a new time over the stored one.
    EXPECT_EQ(Prefs::GetString(FreePrizeManager::NextPrizeKey), "01/02/2020 03:14:05");

    Named("Prize").Destroy();
    Step();
    Prefs::SetString(FreePrizeManager::NextPrizeKey, "sometime soon");
    std::vector<std::string> warnings;
    // In place before the second Start, since the unreadable date is reported while the manager
    // starts.
    const Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Warning) warnings.emplace_back(message);
    });
    FreePrizeManager& fresh = Start("{SaveAcrossRestarts: true}");
    EXPECT_TRUE(fresh.IsCountingDown());
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("sometime soon")));
}

}  // namespace
}  // namespace kerbside
