#pragma once

#include <string>
#include <vector>

#include "providers/analytics/AnalyticsProvider.h"

namespace kerbside {

/// Every analytics call of the game. Calls wait until the service is ready. An event is built by consecutive calls
/// of one name, each adding a parameter; the call with `sendTrigger` sends it, and a call of another name first
/// sends whatever is pending.
///
///     VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "garage", false);
///     VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "back", true);
class VeskFirebaseHelper {
public:
    static void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction,
                                 const std::string& eventLabel, bool sendTrigger);
    static void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction,
                                 const char* eventLabel, bool sendTrigger) {
        LogFireBaseEvent(eventCategory, eventAction, std::string(eventLabel), sendTrigger);
    }
    static void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction, int eventLabel,
                                 bool sendTrigger);
    static void LogFireBaseEvent(const std::string& eventCategory, const std::string& eventAction, float eventLabel,
                                 bool sendTrigger);
    static void UserProperty(const std::string& name, const std::string& property);
    /// An event without parameters, at once and outside the batch.
    static void LogFireBaseEvent(const std::string& eventCategory);
    static void LogEvent();
    static void LogFireBaseDirectly(const std::string& currentEvent, const std::vector<AnalyticsParameter>& parameters);

    static inline std::string currentEvent;
    static inline std::vector<AnalyticsParameter> listOfParams;

private:
    static void AddParameter(const std::string& eventCategory, AnalyticsParameter parameter, bool sendTrigger);
    static void SendPending();
};

}  // namespace kerbside
