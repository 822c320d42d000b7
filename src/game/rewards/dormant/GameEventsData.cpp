/*
 * Turns the JSON text of the hourly event list into event objects for editing and writes the
 * edited list back. LoadValues() goes from `txtCD` to `hourlyEventData`, and UpdateValues() goes
 * the other way. Entry "1" matches list position 0, and numbering has to run without gaps, as both
 * methods stop at the first missing number.
 */
#include "game/rewards/dormant/GameEventsData.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace kerbside {
namespace {

// A missing or non-numeric value reads as 0, so a half-filled entry still loads.
int Whole(const Node& entry, std::string_view key) {
    const Node& value = entry[key];
    return value.IsNumber() ? value.AsInt() : 0;
}

std::string Name(const Node& entry, std::string_view key) {
    const Node& value = entry[key];
    return value.IsString() ? value.AsString() : std::string();
}

/// A goal as it is written: distances in miles, where the event keeps hundredths.
int WrittenGoal(const GameEvent& event) {
    // Whole-number division, so 300 is written as 3 and 250 as 2.
    return event._eventType == GameEventType::Distance ? event._valueToCheck / 100 : event._valueToCheck;
}

}  // namespace

void GameEventsData::LoadValues() {
    // Cleared before parsing, so a text that cannot be read leaves an empty list and not the
    // previous one.
    hourlyEventData.clear();
    Result<Node> parsed = Json::Parse(txtCD);
    if (!parsed || !parsed->IsMap()) {
        Log::Info("The hourly event text is no object");
        hourlyEventsDynamic_Data = Node();
        return;
    }
    hourlyEventsDynamic_Data = std::move(*parsed);
    for (int key = 1;; ++key) {
        const Node* entry = hourlyEventsDynamic_Data.Find(std::to_string(key));
        // Entries "1", "2" and "4" give two events: the search ends at the missing "3".
        if (!entry || !entry->IsMap()) break;
        hourlyEventData.emplace_back(key, Name(*entry, "RewardType"), Whole(*entry, "RewardValue"),
                                     Name(*entry, "EventType"), Whole(*entry, "ValueToCheck"),
                                     Whole(*entry, "EventDuration"));
    }
}

void GameEventsData::UpdateValues() {
    // Starts from the current text, not from an empty object, so keys that the list knows nothing
    // about are kept.
    Result<Node> parsed = Json::Parse(txtCD);
    hourlyEventsDynamic_Data = parsed && parsed->IsMap() ? std::move(*parsed) : Node(Node::Map{});
    // With two events and entries "1" to "4", this takes out "3" and "4". Left in place, they
    // would come back as events at the next LoadValues().
    for (int key = static_cast<int>(hourlyEventData.size()) + 1; hourlyEventsDynamic_Data.Has(std::to_string(key));
         ++key)
        hourlyEventsDynamic_Data.Take(std::to_string(key));
    for (size_t at = 0; at < hourlyEventData.size(); ++at) {
        const HourlyGameEvent& event = hourlyEventData[at];
        Node& entry = hourlyEventsDynamic_Data.Edit(std::to_string(at + 1));
        // An entry that is not an object cannot hold the fields, so it is replaced.
        if (!entry.IsMap()) entry = Node(Node::Map{});
        entry.Set("RewardType", std::string(EnumName(event._rewardType)));
        entry.Set("RewardValue", event._rewardValue);
        entry.Set("EventType", std::string(EnumName(event._eventType)));
        entry.Set("ValueToCheck", WrittenGoal(event));
        entry.Set("EventDuration", event.EventDuration);
    }
    txtCD = Json::Write(hourlyEventsDynamic_Data, true);
}

}  // namespace kerbside
