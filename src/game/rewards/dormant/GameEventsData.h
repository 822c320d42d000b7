#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/rewards/dormant/GameEvent.h"

namespace kerbside {

/// The goal events' editing asset: an hourly list kept as a JSON text whose entries are keyed "1", "2", ..., each
/// with "RewardType", "RewardValue", "EventType", "ValueToCheck" and "EventDuration". The game never reads it; it is
/// how the list is edited by hand and written back.
class GameEventsData {
public:
    /// Rebuilds the list from the text, one event per numbered entry from "1" on, up to the first number missing.
    void LoadValues();
    /// Writes the list back into the text's entries "1" to N and drops the numbered entries past the list's end.
    void UpdateValues();
    /// Nothing is checked when the asset changes.
    void OnValidate() {}

    std::string txtCD;
    std::vector<HourlyGameEvent> hourlyEventData;
    Node hourlyEventsDynamic_Data;
};

}  // namespace kerbside
