/*
 * Turns the clock service's parsed answer into a plain record, putting an empty string or 0
 * wherever a value has another type than expected, so callers test the content and need no error
 * path.
 */
#include "game/state/WorldClock.h"

#include "engine/core/Node.h"

namespace kerbside {

WorldClock WorldClock::Read(const Node& answer) {
    const auto text = [&](std::string_view key) {
        const Node& value = answer[key];
        return value.IsString() ? value.AsString() : std::string();
    };
    // The number comes through a double, which is exact for whole numbers up to 2^53.
    const Node& fileTime = answer["currentFileTime"];
    return {.currentDateTime = text("currentDateTime"),
            .utcOffset = text("utcOffset"),
            .dayOfTheWeek = text("dayOfTheWeek"),
            .timeZoneName = text("timeZoneName"),
            .currentFileTime = fileTime.IsNumber() ? static_cast<int64_t>(fileTime.AsDouble()) : 0,
            .ordinalDate = text("ordinalDate"),
            .serviceResponse = text("serviceResponse")};
}

}  // namespace kerbside
