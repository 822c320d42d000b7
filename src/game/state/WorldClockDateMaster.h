#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/state/WorldClock.h"

namespace kerbside {

/// An older day counter that takes the time from a world-clock service when it can, retrying a few times, and from
/// the device's clock otherwise. Nothing of the game uses it; a scene may hold one. One persistent instance.
class DateMaster_ : public Component {
public:
    static void Describe(Type<DateMaster_>& type);

    static inline Ref<DateMaster_> instance;

    /// Whole 24-hour periods since the first start, plus 1.
    double returnDays() const;

    DateTime currentDate;
    DateTime oldDate;
    bool useWorldClockApi = true;
    /// The service's address: the installation's "worldClockHost" and "/api/json/est/now".
    std::string worldClockUrl;
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    int maxRetries = 3;
    int connectrionRetries = 0;
    bool isErrorConnect = false;
    std::string errorMessage;
    WorldClock worldClock;
    DateTime now;
    bool isInitialized = false;

private:
    void OnCreate() override;
    void OnStart() override;
    Task AskTheWorldClock();
    /// Records the first start when it is missing, and takes it.
    void TakeFirstStart(DateTime current);
};

}  // namespace kerbside
