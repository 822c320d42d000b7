#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace kerbside {

/// The contents of a PCM WAV file, as 16-bit samples.
struct WavData {
    /// Anything longer is refused rather than allocated: ten minutes of stereo at 48 kHz.
    static constexpr int64_t MostFrames = 48000 * 60 * 10;

    int sampleRate = 0;  ///< frames a second
    int channels = 0;
    std::vector<int16_t> samples;  ///< interleaved
};

Result<WavData> ReadWav(std::string_view bytes);
/// 16-bit PCM.
std::string WriteWav(const WavData& data);

}  // namespace kerbside
