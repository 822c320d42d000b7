/*
 * Lets a DateMaster_ fetch the time from a local web server that plays the world clock, once with
 * a valid answer and once with errors. Routes and the host override must be in place before
 * Start(), which builds the component and steps frames until it reports success or gives up. In
 * both cases the first start is stored and the day count begins at 1.
 */
#include "game/state/WorldClockDateMaster.h"

#include <atomic>
#include <thread>

#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/Prefs.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class WorldClockDateMasterTest : public SceneTest {
protected:
    DateMaster_& Start() {
        Build("- {name: Days, DateMaster_: {}}");
        DateMaster_& days = *DateMaster_::instance;
        // The request needs real time while frames step, hence the short sleeps. The limit of 500
        // frames ends the loop if neither flag is ever set, so the assertions fail instead of the
        // test hanging.
        for (int frame = 0; frame < 500 && !days.isInitialized && !days.isErrorConnect; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return days;
    }
    LoopbackServer server;
    // Counted on the server's thread and read on the test's, so it has to be atomic.
    std::atomic<int> asked = 0;
};

TEST_F(WorldClockDateMasterTest, TakesTheTimeFromTheWorldClock) {
    Time::clock.utcOffset = TimeSpan::FromHours(1);
    server.Server().Get("/api/json/est/now", [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(R"({"currentDateTime": "2026-03-10T08:30-05:00"})", "application/json");
    });
    server.Start();
    Installation::Override("worldClockHost", server.Url(""));
    DateMaster_& days = Start();
    ASSERT_TRUE(days.isInitialized);
    EXPECT_EQ(days.now.Date(), DateTime::From(2026, 3, 10));
    EXPECT_EQ(days.now.TimeOfDay().Hours(), 14);  // 13:30 UTC, one hour ahead here
    EXPECT_EQ(days.returnDays(), 1);
    EXPECT_TRUE(Prefs::Has("DateString"));
}

TEST_F(WorldClockDateMasterTest, FallsBackToTheDeviceAfterItsRetriesAndStillCountsDays) {
    server.Server().Get("/api/json/est/now", [this](const httplib::Request&, httplib::Response& answer) {
        ++asked;
        answer.status = 500;
    });
    server.Start();
    Installation::Override("worldClockHost", server.Url(""));
    DateMaster_& days = Start();
    EXPECT_TRUE(days.isErrorConnect);
    EXPECT_EQ(asked, 4);  // the first try and three retries
    EXPECT_EQ(days.returnDays(), 1);
    EXPECT_TRUE(Prefs::Has("DateString"));
}

}  // namespace
}  // namespace kerbside
