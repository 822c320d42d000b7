#pragma once

#include <string>
#include <vector>

namespace kerbside {

/// Mono samples in -1..1 as an Ogg Vorbis stream, at a quality from 0 (smallest) to 1 (best). Throws ContentError if
/// the encoder refuses the rate.
std::string EncodeVorbis(const std::vector<float>& samples, int rate, float quality);

}  // namespace kerbside
