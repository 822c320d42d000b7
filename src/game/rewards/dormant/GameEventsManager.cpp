/*
 * Loads the goal events, keeps them in the preferences, and tracks which hourly and which daily
 * event is current. Each event data text goes through Populate(): Import() checks it and stores it
 * if its version is newer, then Build() makes the event lists from what is stored. The shipped
 * text goes first and a downloaded one may follow, so the stored copy decides what is played. The
 * current positions are also kept in the preferences, and the Register methods pass progress to
 * the event they point at.
 */
#include "game/rewards/dormant/GameEventsManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view HourlyIndexKey = "currentHourlyEventIndex";
constexpr std::string_view DailyIndexKey = "currentDailyEventIndex";
constexpr std::string_view VersionKey = "dynamicEventDataVersion";

/// The index kept under `key`, or 0 when it falls outside a list of `size`.
int StoredIndex(std::string_view key, size_t size) {
    // A stored position can outlive the list it was made for. Position 5 in a list of 4 starts
    // over at 0, and the sign is tested first because the cast would turn a negative number into a
    // huge one.
    const int index = Prefs::GetInt(key);
    return index >= 0 && static_cast<size_t>(index) < size ? index : 0;
}

// StoredIndex() gives 0 even for an empty list, so the bounds check here is what makes the Current
// methods return null in that case.
GameEvent* At(const std::vector<std::unique_ptr<GameEvent>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

// JSON numbers are compared as doubles: 3.0 counts as whole, 2.5 does not.
bool IsWhole(const Node& node) { return node.IsNumber() && node.AsDouble() == static_cast<int>(node.AsDouble()); }

/// An element usable as an event: every key there, names as text, numbers whole, and a duration above 0.
bool Usable(const Node& element, bool hourly) {
    if (!element.IsMap()) return false;
    for (std::string_view key : {"RewardType", "EventType"})
        if (!element[key].IsString()) return false;
    for (std::string_view key : {"RewardValue", "ValueToCheck"})
        if (!IsWhole(element[key])) return false;
    // The two kinds differ in their last key: an hourly event needs a duration, a daily one the
    // name of a car.
    if (hourly) return IsWhole(element["EventDuration"]) && element["EventDuration"].AsDouble() > 0;
    return element["VehicleName"].IsString();
}

int Whole(const Node& node) { return static_cast<int>(node.AsDouble()); }

}  // namespace

void GameEventsManager::Describe(Type<GameEventsManager>& type) {
    type.Field("switchedOn", &GameEventsManager::switchedOn)
        .Field("isOnline", &GameEventsManager::isOnline)
        .Field("hourlyEvents_Delay", &GameEventsManager::hourlyEvents_Delay)
        .Field("dynamicDataLink", &GameEventsManager::dynamicDataLink)
        .Method("LoadEventData", &GameEventsManager::LoadEventData)
        .Method("RegisterRoadSigns", &GameEventsManager::RegisterRoadSigns);
}

void GameEventsManager::OnCreate() {
    if (switchedOn) instance = this;
}

void GameEventsManager::OnStart() {
    if (switchedOn) LoadEventData();
}

std::optional<std::string> GameEventsManager::Shipped() {
    return Resources::ReadBytes(std::string(ShippedData) + ".json");
}

void GameEventsManager::LoadEventData() {
    const std::optional<std::string> shipped = Shipped();
    // A refused shipped text is logged and does not end the load; a download can still supply the
    // events.
    if (!shipped || !Populate(*shipped)) Log::Info("The shipped event data cannot be used");
    // The flag is static, so once a download has been taken, a manager created later in the same
    // run does not fetch again.
    if (isOnline && !isEventDynamicDataLoaded && Network::IsReachable()) Start(Download());
}

// Fetches in two steps: the start-up data names the address of the event data, which is then
// fetched itself. A failure in the first step ends the task and leaves the lists as
// LoadEventData() built them.
Task GameEventsManager::Download() {
    if (dynamicDataLink.empty()) {
        Log::Info("ERROR: no start-up data address is set");
        co_return;
    }
    const WebRequest first = Web::Get(dynamicDataLink);
    co_await first;
    if (!first.Succeeded()) {
        Log::Info("ERROR: {}", first.Error());
        co_return;
    }
    const Result<Node> answer = Json::Parse(first.Text());
    const Node& address = answer ? (*answer)["result"]["extras"]["event_dynamic_data_url"] : Node();
    if (!address.IsString()) {
        Log::Info("ERROR: no event data address");
        co_return;
    }
    Prefs::SetString("EventDynamicDataUrl", address.AsString());
    const WebRequest second = Web::Get(address.AsString());
    co_await second;
    if (!second.Succeeded()) Log::Info("ERROR: {}", second.Error());
    const std::optional<std::string> shipped = Shipped();
    // If the second request fails, the shipped text is put through Populate() again in its place.
    const std::string text = second.Succeeded() ? second.Text() : shipped.value_or("");
    // Set after Populate() has accepted the text, so refused data leaves the way open for another
    // try.
    if (Populate(text)) isEventDynamicDataLoaded = true;
}

// Runs the whole intake in order. Build() has to follow Import(), because it reads the preferences
// and not `data`. The text and its decoded form are kept only after both have succeeded.
Status GameEventsManager::Populate(const std::string& text) {
    const Result<Node> data = Json::Parse(text);
    if (!data || !data->IsMap()) return Failure{"the event data is no object"};
    if (Status imported = Import(*data); !imported) {
        Log::Info("Event data refused: {}", imported.Error());
        return imported;
    }
    if (Status built = Build(); !built) return built;
    json_EventDataString = text;
    EventData = *data;
    return Success{};
}

Status GameEventsManager::Import(const Node& data) {
    const Node& version = data["Version"];
    // The version may be written as text or as a number; "1.5" and 1.5 mean the same. Text with no
    // leading number, or a missing version, counts as 0.
    const double number =
        version.IsString() ? std::atof(version.AsString().c_str()) : (version.IsNumber() ? version.AsDouble() : 0);
    // Data that is not newer than the stored version is accepted without being written: with
    // version 2 stored, 1.5 changes nothing and 3 replaces the lists. Build() then uses the stored
    // events, which is how a downloaded list outlasts an older shipped one.
    if (number <= Prefs::GetFloat(VersionKey)) return Success{};
    const Node& hourly = data["HourlyEventList"];
    const Node& daily = data["DailyEventList"];
    if (!hourly.IsList() || !daily.IsList()) return Failure{"the event data has no lists"};
    // Every element is checked before anything is stored, so one bad entry refuses the whole text
    // and the stored lists stay intact.
    for (const Node& element : hourly.Items())
        if (!Usable(element, true)) return Failure{"an hourly event misses a key or lasts no time"};
    for (const Node& element : daily.Items())
        if (!Usable(element, false)) return Failure{"a daily event misses a key"};
    // Each field goes into an array of its own, and position i in each array of a kind belongs to
    // event i. A new field needs an array here, a key in the writes below and a length check in
    // Build().
    std::vector<std::string> hRewards, hTypes, dRewards, dTypes, dCars;
    std::vector<int> hValues, hGoals, hDurations, dValues, dGoals;
    for (const Node& element : hourly.Items()) {
        hRewards.push_back(element["RewardType"].AsString());
        hTypes.push_back(element["EventType"].AsString());
        hValues.push_back(Whole(element["RewardValue"]));
        hGoals.push_back(Whole(element["ValueToCheck"]));
        hDurations.push_back(Whole(element["EventDuration"]));
    }
    for (const Node& element : daily.Items()) {
        dRewards.push_back(element["RewardType"].AsString());
        dTypes.push_back(element["EventType"].AsString());
        dCars.push_back(element["VehicleName"].AsString());
        dValues.push_back(Whole(element["RewardValue"]));
        dGoals.push_back(Whole(element["ValueToCheck"]));
    }
    Prefs::SetFloat(VersionKey, static_cast<float>(number));
    PrefArrayCodec::SetStringArray("H_RewardType", hRewards);
    PrefArrayCodec::SetStringArray("H_EventType", hTypes);
    PrefArrayCodec::SetIntArray("H_RewardValue", hValues);
    PrefArrayCodec::SetIntArray("H_ValueToCheck", hGoals);
    PrefArrayCodec::SetIntArray("H_EventDuration", hDurations);
    PrefArrayCodec::SetStringArray("D_RewardType", dRewards);
    PrefArrayCodec::SetStringArray("D_EventType", dTypes);
    PrefArrayCodec::SetStringArray("D_VehicleName", dCars);
    PrefArrayCodec::SetIntArray("D_RewardValue", dValues);
    PrefArrayCodec::SetIntArray("D_ValueToCheck", dGoals);
    // Saved once, after the version and all arrays are set.
    Prefs::Save();
    return Success{};
}

// Makes both lists from the stored arrays, whichever text they came from. The arrays are checked
// again here, since they may date from an earlier run.
Status GameEventsManager::Build() {
    const auto hRewards = PrefArrayCodec::GetStringArray("H_RewardType");
    const auto hTypes = PrefArrayCodec::GetStringArray("H_EventType");
    const auto hValues = PrefArrayCodec::GetIntArray("H_RewardValue");
    const auto hGoals = PrefArrayCodec::GetIntArray("H_ValueToCheck");
    const auto hDurations = PrefArrayCodec::GetIntArray("H_EventDuration");
    const auto dRewards = PrefArrayCodec::GetStringArray("D_RewardType");
    const auto dTypes = PrefArrayCodec::GetStringArray("D_EventType");
    const auto dCars = PrefArrayCodec::GetStringArray("D_VehicleName");
    const auto dValues = PrefArrayCodec::GetIntArray("D_RewardValue");
    const auto dGoals = PrefArrayCodec::GetIntArray("D_ValueToCheck");
    const size_t hours = hRewards.size(), days = dRewards.size();
    // Arrays of unequal length, or an event that lasts no time, would pair values of different events.
    if (hTypes.size() != hours || hValues.size() != hours || hGoals.size() != hours || hDurations.size() != hours ||
        dTypes.size() != days || dCars.size() != days || dValues.size() != days || dGoals.size() != days)
        return Failure{"the kept event lists differ in length"};
    for (int duration : hDurations)
        if (duration <= 0) return Failure{"a kept hourly event lasts no time"};
    // Built in local lists and moved into place at the end, so a failure above leaves the current
    // events untouched.
    std::vector<std::unique_ptr<GameEvent>> hourly, daily;
    for (size_t i = 0; i < hours; ++i)
        hourly.push_back(std::make_unique<HourlyGameEvent>(static_cast<int>(i) + 1, hRewards[i], hValues[i], hTypes[i],
                                                           hGoals[i], hDurations[i]));
    for (size_t i = 0; i < days; ++i)
        daily.push_back(std::make_unique<DailyVehicleGameEvent>(static_cast<int>(i) + 1, dRewards[i], dValues[i],
                                                                dTypes[i], dGoals[i], dCars[i]));
    // The lists own their events, so this destroys the ones they held before.
    HourlyEventList = std::move(hourly);
    DailyEventList = std::move(daily);
    return Success{};
}

GameEvent* GameEventsManager::CurrentHourlyEvent() const {
    return At(HourlyEventList, static_cast<size_t>(StoredIndex(HourlyIndexKey, HourlyEventList.size())));
}

GameEvent* GameEventsManager::NextHourlyEvent() const {
    if (HourlyEventList.empty()) return nullptr;
    // Wraps at the end: with 3 events, position 2 is followed by 0. In a list of one the next
    // event is the current one. The stored position is only read here; SelectNextHourlyEvent() is
    // what moves it.
    return At(HourlyEventList, (StoredIndex(HourlyIndexKey, HourlyEventList.size()) + 1) % HourlyEventList.size());
}

GameEvent* GameEventsManager::CurrentDailyEvent() const {
    return At(DailyEventList, static_cast<size_t>(StoredIndex(DailyIndexKey, DailyEventList.size())));
}

GameEvent* GameEventsManager::NextDailyEvent() const {
    // Leaves early because the remainder by a size of 0 is undefined.
    if (DailyEventList.empty()) return nullptr;
    return At(DailyEventList, (StoredIndex(DailyIndexKey, DailyEventList.size()) + 1) % DailyEventList.size());
}

// Covers both kinds, so a round completed in either list clears the state of hourly and daily
// events alike.
void GameEventsManager::ClearEveryEvent() {
    for (auto& event : HourlyEventList) event->ClearEventState();
    for (auto& event : DailyEventList) event->ClearEventState();
}

void GameEventsManager::SelectNextHourlyEvent() {
    if (HourlyEventList.empty()) return;
    const int next =
        (StoredIndex(HourlyIndexKey, HourlyEventList.size()) + 1) % static_cast<int>(HourlyEventList.size());
    // The new position is stored at once, so the selection carries over to the next run.
    Prefs::SetInt(HourlyIndexKey, next);
    Prefs::Save();
    // Position 0 means the list has come round, and a new round starts with cleared events. In a
    // list of one this happens at every selection.
    if (next == 0) ClearEveryEvent();
}

void GameEventsManager::SelectNextDailyEvent() {
    if (DailyEventList.empty()) return;
    const int next = (StoredIndex(DailyIndexKey, DailyEventList.size()) + 1) % static_cast<int>(DailyEventList.size());
    Prefs::SetInt(DailyIndexKey, next);
    Prefs::Save();
    // As with the hourly list, coming back to position 0 clears both lists.
    if (next == 0) ClearEveryEvent();
}

void GameEventsManager::RegisterHourlyEvent(GameEventType type, int value) {
    Log::Info("Registering event {} with {}", EnumName(type), value);
    GameEvent* event = CurrentHourlyEvent();
    // Progress counts for the current event alone, and only if it has this type and is running.
    // Following signs during a Keys event, or after the event has run out, adds nothing.
    if (event && event->_eventType == type && event->isEventRunning()) event->UpdateEvent(value);
}

void GameEventsManager::RegisterDailyEvent(GameEventType type, int value) {
    Log::Info("Registering Daily event {} with {}", EnumName(type), value);
    GameEvent* event = CurrentDailyEvent();
    if (event && event->_eventType == type && event->isEventRunning()) event->UpdateEvent(value);
}

}  // namespace kerbside

namespace kerbside {

// An hourly and a daily event run side by side, so the same signs can count towards both.
void GameEventsManager::RegisterRoadSigns(int count) {
    RegisterHourlyEvent(GameEventType::RoadSigns, count);
    RegisterDailyEvent(GameEventType::RoadSigns, count);
}

}  // namespace kerbside
