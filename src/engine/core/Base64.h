#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kerbside {

/// The standard alphabet with '=' padding and no line breaks.
std::string EncodeBase64(std::span<const uint8_t> bytes);
/// None for text that is not whole, padded Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace kerbside
