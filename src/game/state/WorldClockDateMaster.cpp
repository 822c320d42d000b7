/*
 * Fixes two dates at start, today's and the first start's, from which the day count is worked out.
 * OnCreate settles the single instance and the address, then OnStart either starts the request
 * task or reads the device's clock. Each way ends in TakeFirstStart, which must run before
 * returnDays means anything. The request is asynchronous, so both dates stay unset for some frames
 * after OnStart.
 */
#include "game/state/WorldClockDateMaster.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Web.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/state/DateMaster.h"

namespace kerbside {
namespace {

constexpr std::string_view FirstStartKey = "DateString";
constexpr std::string_view ClockPath = "/api/json/est/now";

std::string ClockAddress() {
    const Node& host = Installation::Setting("worldClockHost");
    return host.IsString() && !host.AsString().empty() ? host.AsString() + std::string(ClockPath) : std::string();
}

}  // namespace

void DateMaster_::Describe(Type<DateMaster_>& type) {
    type.Field("useWorldClockApi", &DateMaster_::useWorldClockApi).Field("maxRetries", &DateMaster_::maxRetries);
}

void DateMaster_::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
    worldClockUrl = ClockAddress();
}

void DateMaster_::OnStart() {
    // A duplicate that lost the instance stops here, so it neither asks the service nor writes a
    // first start.
    if (instance.Get() != this) return;
    if (useWorldClockApi) {
        Start(AskTheWorldClock());
        return;
    }
    currentDate = Time::LocalDate();
    TakeFirstStart(currentDate);
}

Task DateMaster_::AskTheWorldClock() {
    for (;;) {
        // Without an address there is nothing to ask, and the device's clock serves at once.
        if (worldClockUrl.empty()) {
            errorMessage = "no world clock is set";
            break;
        }
        const WebRequest request = Web::Get(worldClockUrl);
        co_await request;
        if (request.Succeeded()) {
            const Result<Node> answer = Json::Parse(request.Text());
            const Node& text = answer ? (*answer)["currentDateTime"] : Node();
            worldClock.currentDateTime = text.IsString() ? text.AsString() : std::string();
            if (const auto read = DateTime::Parse(worldClock.currentDateTime, Time::UtcOffset())) {
                // The service gives minutes only; the device adds its own seconds.
                now = *read + TimeSpan::FromSeconds(Time::LocalDate().TimeOfDay().Seconds());
                currentDate = now;
                // Set on this path alone; after a fallback to the device's clock it stays false.
                isInitialized = true;
                TakeFirstStart(now);
                co_return;
            }
            errorMessage = "the world clock's answer cannot be read";
        } else {
            errorMessage = request.Error();
        }
        // The first request is not a retry: with maxRetries at 3, the counter passes 1, 2 and 3
        // and the fourth failure ends the loop. An unreadable answer counts like a failed request.
        if (++connectrionRetries > maxRetries) break;
        Log::Info("Error Loading World Clock. Retrying connection {}", connectrionRetries);
    }
    Log::Info("Error Loading World Clock:{}", errorMessage);
    isErrorConnect = true;
    currentDate = Time::LocalDate();
    // Without this the count would start from the year 1.
    TakeFirstStart(currentDate);
}

// The stored date is written once and then read back on later starts, so the count goes on across
// sessions.
void DateMaster_::TakeFirstStart(DateTime current) {
    std::optional<DateTime> firstStart = StoredDates::Read(FirstStartKey);
    if (!firstStart) {
        StoredDates::Write(FirstStartKey, current);
        firstStart = current;
    }
    oldDate = *firstStart;
}

double DateMaster_::returnDays() const { return std::trunc((currentDate - oldDate).TotalDays()) + 1; }

}  // namespace kerbside
