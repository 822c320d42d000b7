#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The clock that the calendar and the timed rewards share: the world-clock service's time, which gives minutes, with
/// the device's seconds added; three retries, then the device's own clock. Derived rewards run `InitializeDate` at
/// start and go on from `now`, which runs on with real time. The first of each kind keeps itself across scenes when
/// `isSingleton` is set, and a later one removes itself.
class DailyRewardsCore : public Component {
public:
    static void Describe(Type<DailyRewardsCore>& type);

    /// Raised when a set-up ends: whether every try failed, and the last error.
    static inline Event<bool, std::string> onInitialize;

    /// The service's "current time" resource: the installation's "worldClockHost" and a fixed path.
    std::string worldClockUrl;
    /// The form of the service's time text; the reader takes it with or without seconds.
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    bool useWorldClockApi = true;
    /// The service's last time text.
    std::string worldClock;
    std::string errorMessage;
    bool isErrorConnect = false;
    DateTime now;
    int maxRetries = 3;
    int connectrionRetries = 0;
    bool isInitialized = false;
    bool isSingleton = true;

protected:
    /// False when an earlier one of this kind is kept and this one is going; `instance` is the kind's own.
    template <class T>
    bool TakeInstance(Ref<T>& instance, T* self) {
        if (isSingleton && instance && instance.Get() != self) {
            Owner().Destroy();
            return false;
        }
        instance = self;
        if (isSingleton) Owner().MakePersistent();
        SetUpAddress();
        return true;
    }
    Task InitializeDate();
    /// Moves `now` on with real time once the set-up is done.
    void OnFrame() override;

private:
    void SetUpAddress();
};

}  // namespace kerbside
