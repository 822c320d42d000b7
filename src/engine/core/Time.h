#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace kerbside {

/// Every reading of time that the game can make. Only the frame loop writes it; the game reads it through `Time`.
struct Clock {
    int64_t frame = 0;
    float scale = 1;
    float delta = 0;         ///< scaled seconds of this frame, or of this physics step during one
    float realDelta = 0;     ///< unscaled seconds of this frame
    double now = 0;          ///< scaled seconds since start-up
    double realNow = 0;      ///< unscaled seconds since start-up
    double sceneLoaded = 0;  ///< `now` at the last single scene load
    DateTime startedUtc;
    TimeSpan utcOffset;
};

namespace Time {

inline Clock clock;

/// Seconds of one physics step.
inline constexpr float FixedDelta = 0.02f;

inline int64_t Frame() { return clock.frame; }
inline float Delta() { return clock.delta; }
inline float RealDelta() { return clock.realDelta; }
inline float Now() { return static_cast<float>(clock.now); }
inline float RealNow() { return static_cast<float>(clock.realNow); }
inline float SinceSceneLoad() { return static_cast<float>(clock.now - clock.sceneLoaded); }

inline float Scale() { return clock.scale; }
/// At 0 physics, scaled waits and delayed calls stop; frames, the UI and real-time waits go on.
inline void SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }

inline TimeSpan UtcOffset() { return clock.utcOffset; }
inline DateTime UtcDate() { return clock.startedUtc + TimeSpan::FromSeconds(clock.realNow); }
inline DateTime LocalDate() { return UtcDate() + clock.utcOffset; }

}  // namespace Time
}  // namespace kerbside
