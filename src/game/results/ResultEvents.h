#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace kerbside {

/// One named analytics parameter, text or whole number.
struct EventParameter {
    std::string name;
    std::variant<std::string, int> value;
};

/// Adds the parameters to `event` in order; with `send` the last one sends it, else it stays pending.
void LogEvent(const std::string& event, std::initializer_list<EventParameter> parameters, bool send = true);
/// The same, for parameters put together on the way.
void LogEvent(const std::string& event, const std::vector<EventParameter>& parameters, bool send = true);

/// Shows a number with at least two digits: 3 as "03".
std::string TwoDigits(int value);

}  // namespace kerbside
