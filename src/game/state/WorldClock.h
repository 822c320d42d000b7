#pragma once

#include <cstdint>
#include <string>

namespace kerbside {

class Node;

/// The world-clock service's answer, shared by everything that asks it. Only its time is used; the rest is kept as
/// it came.
struct WorldClock {
    static WorldClock Read(const Node& answer);

    std::string currentDateTime;  ///< "2026-12-29T01:50-05:00"
    std::string utcOffset, dayOfTheWeek, timeZoneName;
    int64_t currentFileTime = 0;
    std::string ordinalDate, serviceResponse;
};

}  // namespace kerbside
