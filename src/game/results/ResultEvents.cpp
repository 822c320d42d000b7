/*
 * Breaks an event into one helper call per parameter, each with the event's name, and lets just
 * the final call carry the send flag.
 */
#include "game/results/ResultEvents.h"

#include "engine/core/Format.h"
#include "game/services/VeskFirebaseHelper.h"

namespace kerbside {

void LogEvent(const std::string& event, std::initializer_list<EventParameter> parameters, bool send) {
    LogEvent(event, std::vector<EventParameter>(parameters), send);
}

void LogEvent(const std::string& event, const std::vector<EventParameter>& parameters, bool send) {
    size_t left = parameters.size();
    for (const EventParameter& parameter : parameters) {
        // With three parameters, left runs 2, 1, 0 and the third is last; an empty list makes no
        // call.
        const bool last = --left == 0;
        std::visit(
            [&](const auto& value) {
                VeskFirebaseHelper::LogFireBaseEvent(event, parameter.name, value, send && last);
            },
            parameter.value);
    }
}

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

}  // namespace kerbside
