#pragma once

#include <string_view>

#include "engine/audio/Wav.h"

namespace kerbside {

/// True when the bytes begin as an Ogg stream does.
bool LooksLikeOgg(std::string_view bytes);

/// Decodes an Ogg Vorbis stream of one or two channels into 16-bit samples. A cut-off or damaged stream, or one that
/// decodes to more than WavData::MostFrames, is a failure.
Result<WavData> ReadVorbis(std::string_view bytes);

}  // namespace kerbside
