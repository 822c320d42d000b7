#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/Wav.h"

namespace kerbside {

/// True when the bytes begin as an Ogg stream does.
bool LooksLikeOgg(std::string_view bytes);

/// Decodes an Ogg Vorbis stream of one or two channels into 16-bit samples. A cut-off or damaged stream, or one that
/// decodes to more than WavData::MostFrames, is a failure. `expectedFrames`, when known from an earlier decode, sizes
/// the samples once rather than as they grow.
Result<WavData> ReadVorbis(std::string_view bytes, int64_t expectedFrames = 0);

}  // namespace kerbside
