/*
 * Stores lanes and signals, handing back the index of each, and finds the lane nearest a point.
 */
#include "kits/paths/LaneGraph.h"

namespace kerbside {

int LaneGraph::AddLane(Lane lane) {
    lanes.push_back(std::move(lane));
    return LaneCount() - 1;
}

int LaneGraph::AddSignal(Signal initial) {
    signals.push_back(initial);
    return SignalCount() - 1;
}

int LaneGraph::NearestLane(Vec3 position, float reach) const {
    int nearest = -1;
    for (int i = 0; i < LaneCount(); ++i) {
        const float off = std::abs(lanes[i].path.Sideways(position));
        // `reach` shrinks to each hit, so a later lane must be at least as near to replace it.
        if (off <= reach) reach = off, nearest = i;
    }
    return nearest;
}

}  // namespace kerbside
