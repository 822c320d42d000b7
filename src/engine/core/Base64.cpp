#include "engine/core/Base64.h"

#include <array>

namespace kerbside {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotInAlphabet = -1;

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    values.fill(NotInAlphabet);
    for (size_t i = 0; i < Alphabet.size(); ++i) values[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    return values;
}
constexpr std::array<int, 256> Values = MakeValues();

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t taken = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (taken > 1) group |= uint32_t{bytes[i + 1]} << 8;
        if (taken > 2) group |= bytes[i + 2];
        for (size_t digit = 0; digit < 4; ++digit) {
            text += digit <= taken ? Alphabet[group >> (18 - 6 * digit) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        uint32_t group = 0;
        for (size_t digit = 0; digit < 4; ++digit) {
            const bool padded = digit >= 4 - padding;
            const int value = padded ? 0 : Values[static_cast<unsigned char>(text[i + digit])];
            if (value == NotInAlphabet) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace kerbside
