/*
 * Turns the game's analytics calls into provider events, each held back until FirebaseHelper
 * reports ready. Calls that carry one parameter meet in AddParameter, which gathers them in the
 * shared `currentEvent` and `listOfParams` until SendPending passes the batch on. The other calls
 * go straight to the provider and leave a pending batch untouched.
 */
#include "game/services/VeskFirebaseHelper.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseHelper.h"

namespace kerbside {
namespace {

std::string Shown(const AnalyticsParameter& parameter) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
}

}  // namespace

void VeskFirebaseHelper::LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction,
                                          const std::string& eventLabel, bool sendTrigger) {
    AddParameter(eventCategory, {eventAction, eventLabel}, sendTrigger);
}

void VeskFirebaseHelper::LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction,
                                          int eventLabel, bool sendTrigger) {
    // The braces pick the 64-bit integer form of the parameter's value; the float overload picks
    // double in the same way.
    AddParameter(eventCategory, {eventAction, int64_t{eventLabel}}, sendTrigger);
}

void VeskFirebaseHelper::LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction,
                                          float eventLabel, bool sendTrigger) {
    AddParameter(eventCategory, {eventAction, double{eventLabel}}, sendTrigger);
}

void VeskFirebaseHelper::AddParameter(const std::string& eventCategory, AnalyticsParameter parameter,
                                      bool sendTrigger) {
    // Everything is captured by value because the callback may run after the caller's strings are
    // gone. The batch is therefore put together as the callbacks run, not as the calls are made.
    FirebaseHelper::WhenReady([eventCategory, parameter = std::move(parameter), sendTrigger] {
        Log::Info("Analytics {} {} {}", eventCategory, parameter.name, Shown(parameter));
        // An empty `currentEvent` means that nothing is pending. With "a" pending, a call for "b"
        // sends "a" and starts a new list holding only b's parameter; if that call also has
        // `sendTrigger`, "b" goes out right after it.
        if (!currentEvent.empty() && currentEvent != eventCategory) {
            SendPending();
            currentEvent = eventCategory;
            listOfParams = {parameter};
        } else {
            currentEvent = eventCategory;
            listOfParams.push_back(parameter);
        }
        if (!sendTrigger) return;
        SendPending();
        currentEvent.clear();
        listOfParams.clear();
    });
}

// Leaves the batch as it is, so a caller must replace or clear both fields afterwards or the same
// parameters would be sent again.
void VeskFirebaseHelper::SendPending() {
    Log::Info("Analytics send {}", currentEvent);
    AnalyticsProvider::Current().LogEvent(currentEvent, listOfParams);
}

void VeskFirebaseHelper::UserProperty(const std::string& name, const std::string& property) {
    FirebaseHelper::WhenReady([name, property] { AnalyticsProvider::Current().SetUserProperty(name, property); });
}

void VeskFirebaseHelper::LogFireBaseEvent(const std::string& eventCategory) {
    FirebaseHelper::WhenReady([eventCategory] { AnalyticsProvider::Current().LogEvent(eventCategory, {}); });
}

void VeskFirebaseHelper::LogEvent() {
    FirebaseHelper::WhenReady([] { AnalyticsProvider::Current().LogEvent("login", {}); });
}

void VeskFirebaseHelper::LogFireBaseDirectly(const std::string& event,
                                             const std::vector<AnalyticsParameter>& parameters) {
    FirebaseHelper::WhenReady([event, parameters] {
        // A standard exception from the provider ends here as a log line, so it does not reach
        // whoever runs the callback.
        try {
            AnalyticsProvider::Current().LogEvent(event, parameters);
        } catch (const std::exception& error) {
            Log::Info("Analytics event {} was not logged: {}", event, error.what());
        }
    });
}

}  // namespace kerbside
