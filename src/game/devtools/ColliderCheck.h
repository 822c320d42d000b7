#pragma once

#include <string>

namespace kerbside {

class MainParker;

/// How a parking spot's detection box sits over the ground below it.
struct ColliderCheck {
    bool found = false;          ///< the spot has a ParkCheck box at all
    float height = 0;            ///< m from the box's centre down to the ground; 0 without ground
    float reach = 0;             ///< m the box reaches below its centre
    bool highEnough = false;     ///< the centre stands at least a metre above the ground
    bool reachesGround = false;  ///< the box goes down to the ground, so a car standing there is inside it
    bool parking = false;        ///< a bay, whose corners must also sit low enough to hold a car's body
    bool lowEnough = true;       ///< for a bay: the centre stands at most 1.18 m above the ground

    /// Every verdict that applies to the spot's kind passes.
    bool Good() const { return found && highEnough && reachesGround && lowEnough; }
};

/// Activates the spot and measures its first ParkCheck box against the ground straight below.
ColliderCheck CheckParkingCollider(MainParker& spot);

}  // namespace kerbside
