/*
 * Covers the goal events: their progress, the choice of the current hourly and daily event, the
 * reading of event data, and the asset that edits it. Events starts a manager on the shipped data,
 * and the tests then move events along by hand. Progress, finish times and the daily index live in
 * the preferences, so they outlast the event objects, and several checks rely on that. The editing
 * asset is tested without a manager, as it only turns text into a list and back.
 */
#include "game/rewards/dormant/GameEventsManager.h"

#include "engine/core/Json.h"

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/rewards/dormant/GameEventsData.h"
#include "game/state/ScoreManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The goal events switched on, over the shipped data: three hourly events and two daily ones.
class GameEventsTest : public SceneTest {
protected:
    GameEventsManager& Events() {
        Build("- {name: Events, GameEventsManager: {switchedOn: true}}");
        return *GameEventsManager::instance;
    }
};

TEST_F(GameEventsTest, AGoalPassedCompletesTheEventAndADistanceCountsInHundredths) {
    GameEventsManager& events = Events();
    GameEvent& signs = *events.CurrentHourlyEvent();
    signs.StartEvent();
    signs.UpdateEvent(8);
    EXPECT_TRUE(signs.isEventRunning());
    // Progress adds up over calls, 8 + 3 = 11, and may pass the goal. The stored value keeps the
    // 11, while EventProgress is held at 1.
    signs.UpdateEvent(3);  // 11 of 10
    EXPECT_TRUE(signs.isEventCompleted());
    EXPECT_FLOAT_EQ(signs.EventProgress(), 1);
    // Five miles in the data become 500 hundredths in the event.
    EXPECT_EQ(events.NextHourlyEvent()->_valueToCheck, 500);

    // Progress and finish are kept, and a second run takes them up again.
    GameEvent again(1, "COINS", 50, "RoadSigns", 10, 900);
    // This object shares only its type and id with the first event. Stored progress is found by
    // those two, as the key GEDistance2_currentvalue in a later test shows, so changing either
    // would lose a running event.
    again.StartEvent();
    EXPECT_EQ(again._currentValue, 11);
    EXPECT_EQ(again.EventFinishTime, signs.EventFinishTime);
}

TEST_F(GameEventsTest, EveryPopulateReplacesTheListsAndBadDataLeavesThemAlone) {
    GameEventsManager& events = Events();
    ASSERT_EQ(events.HourlyEventList.size(), 3u);
    // Loading again must still give three events; appending would give six.
    events.LoadEventData();
    EXPECT_EQ(events.HourlyEventList.size(), 3u);
    EXPECT_EQ(events.DailyEventList.size(), 2u);

    // Three ways to be refused: a root that is not an object, an entry without its goal and
    // duration, and a duration of zero. The manager must keep its old lists in each case.
    const std::string refused[] = {
        "[1, 2]",
        R"({"Version": "9", "HourlyEventList": [{"RewardType": "COINS", "RewardValue": 5, "EventType": "Keys"}],
            "DailyEventList": []})",
        R"({"Version": "9", "HourlyEventList": [{"RewardType": "COINS", "RewardValue": 5, "EventType": "Keys",
            "ValueToCheck": 2, "EventDuration": 0}], "DailyEventList": []})",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(events.Populate(text)) << text;
        EXPECT_EQ(events.HourlyEventList.size(), 3u);
    }
    // Empty lists are valid data, unlike the texts above, so they do replace the old ones and
    // leave no current event.
    EXPECT_TRUE(events.Populate(R"({"Version": "2", "HourlyEventList": [], "DailyEventList": []})"));
    EXPECT_EQ(events.CurrentHourlyEvent(), nullptr);
    EXPECT_EQ(events.CurrentDailyEvent(), nullptr);
    events.SelectNextHourlyEvent();  // nothing to select, and no division by an empty list
}

TEST_F(GameEventsTest, TheDailyEventFollowsItsOwnIndexAndWrappingClearsEveryEvent) {
    GameEventsManager& events = Events();
    events.SelectNextHourlyEvent();
    EXPECT_EQ(events.CurrentHourlyEvent()->EventId, 2);
    EXPECT_EQ(events.CurrentDailyEvent()->EventId, 1);
    Prefs::SetInt("currentDailyEventIndex", 7);  // left by a longer list
    // An index beyond the list falls back to the first event. Wrapping it round would give 7 % 2 =
    // 1, the second one.
    EXPECT_EQ(events.CurrentDailyEvent()->EventId, 1);

    events.CurrentHourlyEvent()->StartEvent();
    events.CurrentHourlyEvent()->UpdateEvent(2);
    // From event 2 the first call goes to 3 and the second wraps to 1. The wrap clears the
    // progress stored for event 2, so a new round starts from nothing.
    events.SelectNextHourlyEvent();
    events.SelectNextHourlyEvent();
    EXPECT_EQ(events.CurrentHourlyEvent()->EventId, 1);
    EXPECT_FALSE(Prefs::Has("GEDistance2_currentvalue"));
}

TEST_F(GameEventsTest, TheEditingAssetReadsEveryNumberedEntryAndWritesTheListBack) {
    GameEventsData data;
    data.txtCD = R"({"1": {"RewardType": "COINS", "RewardValue": 50, "EventType": "RoadSigns", "ValueToCheck": 10,
                           "EventDuration": 900},
                     "2": {"RewardType": "KEYS", "RewardValue": 2, "EventType": "Distance", "ValueToCheck": 5,
                           "EventDuration": 600},
                     "3": {"RewardType": "COINS", "RewardValue": 80, "EventType": "Keys", "ValueToCheck": 4,
                           "EventDuration": 300}})";
    data.LoadValues();
    ASSERT_EQ(data.hourlyEventData.size(), 3u);  // the last entry too
    // Entry "2" sits at index 1, and its distance of 5 miles is held as 500.
    EXPECT_EQ(data.hourlyEventData[1]._valueToCheck, 500);
    EXPECT_EQ(data.hourlyEventData[2]._eventType, GameEventType::Keys);

    data.hourlyEventData.pop_back();
    data.hourlyEventData[0]._rewardValue = 70;
    // The text is rebuilt from the list, so the entry removed above disappears from it, and 500
    // hundredths are written as 5.
    data.UpdateValues();
    const Node written = *Json::Parse(data.txtCD);
    EXPECT_FALSE(written.Has("3"));
    EXPECT_EQ(written["1"]["RewardValue"].AsInt(), 70);
    EXPECT_EQ(written["2"]["ValueToCheck"].AsInt(), 5);  // miles again
    EXPECT_EQ(written["2"]["RewardType"].AsString(), "KEYS");

    data.txtCD = "[1, 2]";
    // Text that cannot be used empties this list, whereas the manager's Populate keeps what it
    // had.
    data.LoadValues();
    EXPECT_TRUE(data.hourlyEventData.empty());
}

}  // namespace
}  // namespace kerbside
