/*
 * Finds the time that the rewards go by: from a web clock, or from the device when that clock is
 * switched off or keeps failing. TakeInstance sets the address first, InitializeDate then fills
 * `now` and raises `isInitialized`, and from there OnFrame moves `now` on.
 */
#include "game/rewards/dormant/DailyRewardsCore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Web.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr std::string_view ClockPath = "/api/json/est/now";

/// The time text of the service's answer, or nothing for an answer without one.
std::string TimeText(const std::string& body) {
    const Result<Node> answer = Json::Parse(body);
    const Node& text = answer && answer->IsMap() ? (*answer)["currentDateTime"] : Node();
    return text.IsString() ? text.AsString() : std::string();
}

}  // namespace

void DailyRewardsCore::Describe(Type<DailyRewardsCore>& type) {
    type.Field("useWorldClockApi", &DailyRewardsCore::useWorldClockApi)
        .Field("maxRetries", &DailyRewardsCore::maxRetries)
        .Field("isSingleton", &DailyRewardsCore::isSingleton);
}

void DailyRewardsCore::SetUpAddress() {
    const Node& host = Installation::Setting("worldClockHost");
    if (host.IsString() && !host.AsString().empty()) worldClockUrl = host.AsString() + std::string(ClockPath);
    // Gives `now` a usable value until InitializeDate sets it.
    now = Time::LocalDate();
}

Task DailyRewardsCore::InitializeDate() {
    for (;;) {
        if (!useWorldClockApi) {
            now = Time::LocalDate();
            break;
        }
        if (worldClockUrl.empty()) {
            errorMessage = "no world clock is set";
        } else {
            const WebRequest request = Web::Get(worldClockUrl);
            co_await request;
            worldClock = request.Succeeded() ? TimeText(request.Text()) : std::string();
            // An answer without a readable time is as good as no answer.
            if (const auto read = DateTime::Parse(worldClock, Time::UtcOffset())) {
                // The device lends its seconds to a time read in whole minutes, so a read of 10:15
                // at 42 device seconds becomes 10:15:42.
                now = *read + TimeSpan::FromSeconds(Time::LocalDate().TimeOfDay().Seconds());
                Log::Info("World Clock Time: {}", now.ToString());
                break;
            }
            errorMessage = request.Succeeded() ? "the world clock's time cannot be read" : request.Error();
        }
        // Tested before the count goes up, so 3 allows the first try and three more. An address
        // that is not set goes through the same count.
        if (connectrionRetries >= maxRetries) {
            isErrorConnect = true;
            now = Time::LocalDate();
            Log::Info("Error Loading World Clock:{}", errorMessage);
            break;
        }
        ++connectrionRetries;
        Log::Info("Error Loading World Clock. Retrying connection {}", connectrionRetries);
    }
    // Set after a failure too, since `now` then holds the device's time; `isErrorConnect` tells
    // the two apart.
    isInitialized = true;
}

void DailyRewardsCore::OnFrame() {
    if (isInitialized) now = now + TimeSpan::FromSeconds(Time::RealDelta());
}

}  // namespace kerbside
