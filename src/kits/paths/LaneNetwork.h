#pragma once

#include <vector>

#include "kits/paths/LanePath.h"

namespace kerbside {

/// What a stop line's lamp shows. Lamps, the judges by the road and the cars all read the same state.
enum class Signal { Green, Yellow, Red };

/// One lane: a path driven in the direction of its points, with the lanes it leads into.
struct Lane {
    LanePath path;
    float speed = 10;           ///< metres a second
    std::vector<int> next;      ///< lanes this one leads into; empty at a dead end
    float stopAt = -1;          ///< metres along the path to its stop line; negative without one
    int signal = -1;            ///< index of the stop line's signal; negative for a line without a lamp
    std::vector<int> crossing;  ///< lanes whose paths cross this one's on the ground, as through a junction
    int turn = 0;               ///< through a junction: -1 a left turn, 1 a right turn, 0 straight on
    int left = -1, right = -1;  ///< the lanes beside this one that run the same way, -1 for none
};

/// The roads as lanes and signals. The town fills one from its baked network; tests build small ones by hand.
class LaneNetwork {
public:
    int AddLane(Lane lane);
    int AddSignal(Signal initial = Signal::Green);

    int LaneCount() const { return static_cast<int>(lanes.size()); }
    const Lane& At(int lane) const { return lanes.at(lane); }
    Lane& At(int lane) { return lanes.at(lane); }

    int SignalCount() const { return static_cast<int>(signals.size()); }
    Signal SignalState(int signal) const { return signal < 0 ? Signal::Green : signals.at(signal); }
    void SetSignal(int signal, Signal state) { signals.at(signal) = state; }
    /// The state at the lane's stop line, green where it has none.
    Signal StopSignal(int lane) const { return SignalState(At(lane).signal); }

    /// Fills each lane's `crossing` list. Lanes that only meet at their ends (splitting or merging) do not cross.
    void FindCrossings();

    /// Fills each lane's `left` and `right`: a lane beside it, as long, running the same way a lane's width off.
    void FindNeighbours();

    /// The lane whose path passes nearest `position`, or -1 when none is within `reach` metres.
    int NearestLane(Vec3 position, float reach) const;

private:
    std::vector<Lane> lanes;
    std::vector<Signal> signals;
};

}  // namespace kerbside
