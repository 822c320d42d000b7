#pragma once

#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

/// A check of the central loop that a developer drops into a scene: it joins the update queue at order 128 and the
/// fixed queue at order 32, and each pass advances its own value at a rate drawn once between 5 and 10 per second.
/// Values that stop moving show a queue that no longer calls its members.
class TestBehaviour : public CoreMonoBeh {
public:
    static void Describe(Type<TestBehaviour>& type);

    void CoreUpdate() override;
    void CoreFixedUpdate() override;

    float UpdateValue = 0;  // advanced by the update queue, wrapped into 0..4096
    float UpdateRand = 0;   // per second
    float FixedValue = 0;   // advanced by the fixed queue, wrapped into 0..4096
    float FixedRand = 0;    // per second

protected:
    void CoreInitSetup() override;
    void CoreAwake() override;
};

}  // namespace kerbside
