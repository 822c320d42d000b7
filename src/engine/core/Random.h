#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace kerbside {

/// A random sequence (SplitMix64) that is the same on every compiler, which the standard distributions are not.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits() {
        uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }
    /// 0..1
    float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Range(float from, float to) { return Lerp(from, to, Value()); }
    /// Never gives `to`, unless that equals `from`.
    int Range(int from, int to) {
        const int64_t span = int64_t{to} - from;
        return span == 0 ? from
                         : static_cast<int>(from + static_cast<int64_t>(Bits() >> 1) % span * (span < 0 ? -1 : 1));
    }

private:
    uint64_t state;
};

/// The game's sequence, which the engine seeds. What is only drawn or heard keeps a RandomSource of its own, so that
/// a run is the same with or without a screen.
namespace Random {

inline RandomSource source;

inline float Value() { return source.Value(); }
inline float Range(float from, float to) { return source.Range(from, to); }
inline int Range(int from, int to) { return source.Range(from, to); }

}  // namespace Random
}  // namespace kerbside
