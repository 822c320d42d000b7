/*
 * Checks what a start of the game does to the stored player state: the count of consecutive days,
 * the new player mark and the session count. Building the scene with DateMaster and MainController
 * runs that start, so stored values are set before it.
 */
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/state/DateMaster.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view LastSaved = "lastSavedDateString";

class MainControllerTest : public SceneTest {
protected:
    static DateTime Today() { return Time::LocalDate().Date(); }
    void Start() { Build("- {name: Days, DateMaster: {}}\n- {name: Main, MainController: {}}"); }
};

TEST_F(MainControllerTest, TheRunOfDaysStartsGrowsAndBreaks) {
    struct Case {
        std::optional<int> lastSavedDaysAgo;  // none: never saved
        int runBefore, runAfter;
    };
    // Saved today keeps the run at 3, saved yesterday makes it 4, and a gap of five days drops it
    // to 0.
    for (const Case& each : {Case{std::nullopt, 0, 0}, Case{0, 3, 3}, Case{1, 3, 4}, Case{5, 3, 0}}) {
        // Each case begins without a date, and the first one stays that way to stand for never
        // saved.
        Prefs::Delete(LastSaved);
        if (each.lastSavedDaysAgo) StoredDates::Write(LastSaved, Today() - TimeSpan::FromDays(*each.lastSavedDaysAgo));
        Vesk::ConsecutiveDay.Set(each.runBefore);
        Start();
        EXPECT_EQ(Vesk::ConsecutiveDay(), each.runAfter) << each.lastSavedDaysAgo.value_or(-1);
        EXPECT_EQ(StoredDates::Read(LastSaved), Today()) << "the day counted from is always today afterwards";
    }
}

TEST_F(MainControllerTest, AFirstStartMarksANewPlayerAndALaterOneAReturningPlayer) {
    Start();
    EXPECT_TRUE(Vesk::isNewUser());
    EXPECT_FALSE(Vesk::IsManualTransmission());
    EXPECT_TRUE(Vesk::IsCarUnlocked(Vesk::DefaultCar));
    EXPECT_EQ(Vesk::SessionCounter(), 1);
    EXPECT_EQ(Vesk::ScreenRes, Vec2(1280, 720)) << "the resolution manager scales from the stored screen";

    // Stands for quitting and starting the game again: stored values stay, so the session count
    // goes from 1 to 2.
    Restart();
    Start();
    EXPECT_FALSE(Vesk::isNewUser());
    EXPECT_EQ(Vesk::SessionCounter(), 2);
    EXPECT_EQ(Prefs::GetInt("CallOnlyOnce"), 1);
}

}  // namespace
}  // namespace kerbside
