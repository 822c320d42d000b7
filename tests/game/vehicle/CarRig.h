#pragma once

#include <string>
#include <vector>

#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {

/// A shipped car template on a flat street with a wall ahead, driven through the setters the HUD uses.
class CarRig : public SceneTest {
protected:
    /// Every car shipped, built in or as a download; the downloads' bundles are mounted, so that their templates
    /// load by name like the others.
    static std::vector<std::string> Fleet();

    /// The street, 4 km a side and tagged "Street", rising `grade` metres a metre ahead, the car at the origin facing
    /// +Z up or down it, and a wall `wallAhead` metres in front of it (none at 0). Settles the car on its springs.
    void BuildStreet(const std::string& car, float wallAhead = 0, float grade = 0);
    VehicleControl& Car() { return The<VehicleControl>("Car"); }
    /// Metres a second along the car's heading.
    float ForwardSpeed();
    /// Physics steps until `done`, giving the seconds taken, or -1 past `limit` seconds.
    template <class Done>
    float StepUntil(Done done, float limit) {
        for (float seconds = 0; seconds <= limit; seconds += FrameSeconds) {
            if (done()) return seconds;
            Step();
        }
        return -1;
    }
    bool Upright() { return Named("Car").Up().y > 0.5f; }
};

}  // namespace kerbside
