#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Tag;

/// A time-trial relay: the level's cars are driven one after another. Each finished spot hands the relay to the next
/// car, adds that car's allowance to the time budget, glides the chase camera over and hides the old car 2 s later.
class TimeTrail : public Component {
public:
    static void Describe(Type<TimeTrail>& type);

    /// Hands the relay to car `i`, from 0; past the last car no car takes over.
    void carchanging(int i);

    std::vector<Ref<Object>> cars;
    std::vector<int> timers;  // s added when car i takes over
    Ref<Tag> tag;
    int timetoadd = 0;
    Ref<Object> carobj;

private:
    void OnStart() override;
    Task HideLater();

    std::vector<TaskHandle> hiding;
};

/// The object the chase camera follows while it glides from one relay car to the next.
class Tag : public Component {
public:
    static void Describe(Type<Tag>& type);

    Task LerpToVehicle(Ref<Object> to);
};

}  // namespace kerbside
