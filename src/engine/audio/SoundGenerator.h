#pragma once

#include <span>

namespace kerbside {

/// Makes a sound as it plays, a block at a time, on the main thread. An AudioSource streams it in place of a clip.
class SoundGenerator {
public:
    virtual ~SoundGenerator() = default;
    /// Fills the block with mono samples in -1..1.
    virtual void Generate(std::span<float> samples, int sampleRate) = 0;
};

}  // namespace kerbside
