#pragma once

#include <vector>

#include "kits/paths/LaneNetwork.h"

namespace kerbside {

/// Times the signals of one junction: each phase (a group of signals) in turn shows green, then yellow, then all stand
/// at red for a clearing time before the next phase goes green.
class TrafficLights {
public:
    float greenSeconds = 25;
    float yellowSeconds = 5;
    float clearSeconds = 2;  ///< all red, so that the junction empties

    void SetPhases(std::vector<std::vector<int>> signalGroups) { phases = std::move(signalGroups), clock = 0; }
    /// Moves the cycle on and writes every phase's state into `graph`.
    void Advance(float seconds, LaneNetwork& graph);

private:
    std::vector<std::vector<int>> phases;
    float clock = 0;  ///< seconds into the whole cycle
};

}  // namespace kerbside
