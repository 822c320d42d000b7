#pragma once

#include <cstdint>

namespace kerbside {

/// The state of a running level, advanced once a frame by the level hub.
enum class AllGameStates : int32_t {
    WAITING = 0,   // loaded; the intro or countdown has not said go
    INGAME = 1,    // driving: steering reaches the car, spots can be parked
    PAUSED = 2,    // never entered; pausing belongs to the level manager
    GAMEWIN = 3,   // won; handled once on the next frame
    GAMELOSE = 4,  // lost; handled once on the next frame
    REVIVE = 5,    // the revive offer shows
    OTHER = 6,     // over, a result scene is loading
    GAMEEND = 7,   // a race is over; handled once on the next frame
};

}  // namespace kerbside
