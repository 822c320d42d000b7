#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The far end of a runaway ramp: a car that runs through it has lost, with no revive offered.
class LevelEndZone : public Component {
public:
    static void Describe(Type<LevelEndZone>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
