#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/scene/Component.h"
#include "game/rewards/dormant/GameEvent.h"

namespace kerbside {

/// Keeps the lists of hourly and daily goal events, read from the shipped event data or a downloaded copy, and which
/// of each runs now. The game has it switched off: it then does nothing and registers no `instance`, so no panel
/// shows and nothing reports progress. `switchedOn` turns it on.
class GameEventsManager : public Component {
public:
    static void Describe(Type<GameEventsManager>& type);

    static inline Ref<GameEventsManager> instance;
    static inline bool isEventDynamicDataLoaded = false;
    /// The shipped event data, a JSON text resource.
    static constexpr std::string_view ShippedData = "Android/Event_Data_Tazu_1_1";

    void LoadEventData();
    /// Takes an event data text. Data that cannot be used is refused whole, and the lists stay as they were.
    Status Populate(const std::string& text);

    /// None while its list is empty.
    GameEvent* CurrentHourlyEvent() const;
    GameEvent* NextHourlyEvent() const;
    void SelectNextHourlyEvent();
    GameEvent* CurrentDailyEvent() const;
    GameEvent* NextDailyEvent() const;
    void SelectNextDailyEvent();
    void RegisterHourlyEvent(GameEventType type, int value);
    void RegisterDailyEvent(GameEventType type, int value);
    /// Road signs followed, for both kinds of event.
    void RegisterRoadSigns(int count);

    bool switchedOn = false;
    bool isOnline = false;
    std::vector<std::unique_ptr<GameEvent>> HourlyEventList;
    std::vector<std::unique_ptr<GameEvent>> DailyEventList;
    int hourlyEvents_Delay = 60;  // s between two hourly events
    /// The event data last taken, as text and decoded.
    std::string json_EventDataString;
    Node EventData;
    /// The maker's start-up data, which names the downloadable event data.
    std::string dynamicDataLink;

private:
    void OnCreate() override;
    void OnStart() override;
    Task Download();
    static std::optional<std::string> Shipped();
    Status Import(const Node& data);
    Status Build();
    void ClearEveryEvent();
};

}  // namespace kerbside
