#include "kits/paths/LaneNetwork.h"

namespace kerbside {

int LaneNetwork::AddLane(Lane lane) {
    lanes.push_back(std::move(lane));
    return LaneCount() - 1;
}

int LaneNetwork::AddSignal(Signal initial) {
    signals.push_back(initial);
    return SignalCount() - 1;
}

int LaneNetwork::NearestLane(Vec3 position, float reach) const {
    int nearest = -1;
    for (int i = 0; i < LaneCount(); ++i) {
        const float off = std::abs(lanes[i].path.Sideways(position));
        if (off <= reach) reach = off, nearest = i;
    }
    return nearest;
}

}  // namespace kerbside
