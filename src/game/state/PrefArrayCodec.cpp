/*
 * Turns arrays into a byte block, Base64-encodes it and keeps it as one text preference, then
 * reverses that on reading. Int, float and colour arrays share SetNumbers and GetNumbers, while
 * flags are packed as bits and strings add their raw text after a bar. The array readers check the
 * key, the decoding and the type byte before they touch the elements, and a failed check of a
 * present entry gives a log line and an empty array. Nothing is cached, so each read decodes the
 * stored text again.
 */
#include "game/state/PrefArrayCodec.h"

#include <bit>
#include <optional>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"

namespace kerbside {
namespace {

using Block = std::vector<uint8_t>;

constexpr size_t BoolHeader = 5;           ///< type byte and element count
constexpr int32_t MaxBoolCount = 1 << 16;  ///< far above any flag list of the game
constexpr size_t MaxStringUnits = 255;
// The type byte alone encodes to four characters, padding included, so an array without strings
// has its bar at index 4.
constexpr size_t SmallestStringBar = 4;  ///< the shortest Base64 text before the bar

std::string_view TypeName(ArrayType type) { return type == ArrayType::Int32 ? "Int32" : "Float"; }

void LogCorrupt(std::string_view key) { Log::Error("Corrupt preference file for {}", key); }

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void PutUint32(Block& block, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>(value >> shift));
}

// The caller must make sure that four bytes exist from the offset on, as nothing is checked here.
// The highest byte is taken first, so 2, 1, 0, 0 give 258 again.
uint32_t GetUint32(const Block& block, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | block[offset + i];
    return value;
}

void Store(std::string_view key, const Block& block) { Prefs::SetString(key, EncodeBase64(block)); }

/// The block under the key, or none after logging it as corrupt. A missing key is not the caller's case here.
std::optional<Block> ReadBlock(std::string_view key) {
    std::optional<Block> block = DecodeBase64(Prefs::GetString(key));
    if (!block) LogCorrupt(key);
    return block;
}

template <class T>
bool SetNumbers(std::string_view key, const std::vector<T>& values, ArrayType type) {
    // Braces make a block of one byte with this value; parentheses would make a block of that many
    // zeros.
    Block block{static_cast<uint8_t>(type)};
    block.reserve(1 + 4 * values.size());
    // The bit pattern is stored, not a converted number, so a float comes back exactly: 1.0f goes
    // in as 0x3F800000.
    for (const T value : values) PutUint32(block, std::bit_cast<uint32_t>(value));
    Store(key, block);
    return true;
}

template <class T>
std::vector<T> GetNumbers(std::string_view key, ArrayType type) {
    if (!Prefs::Has(key)) return {};
    const std::optional<Block> block = ReadBlock(key);
    if (!block) return {};
    // The empty test must come first, since size() - 1 would wrap around on zero. A block of 9
    // bytes holds two values; one of 8 has 7 left after the type byte and is rejected. A lone type
    // byte is a valid empty array.
    if (block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(type)) {
        Log::Error("{} is not a {} array", key, TypeName(type));
        return {};
    }
    std::vector<T> values((block->size() - 1) / 4);
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::bit_cast<T>(GetUint32(*block, 1 + 4 * i));
    return values;
}

/// UTF-16 code units, in which the stored lengths count.
size_t Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char32_t character : DecodeUtf8(text)) units += Utf16Length(character);
    return units;
}

}  // namespace

bool PrefArrayCodec::SetBool(std::string_view name, bool value) {
    Prefs::SetInt(name, value ? 1 : 0);
    return true;
}

bool PrefArrayCodec::GetBool(std::string_view name) { return Prefs::GetInt(name, 0) == 1; }
bool PrefArrayCodec::GetBool(std::string_view name, bool defaultValue) {
    return Prefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool PrefArrayCodec::SetIntArray(std::string_view key, const std::vector<int>& values) {
    return SetNumbers(key, values, ArrayType::Int32);
}
std::vector<int> PrefArrayCodec::GetIntArray(std::string_view key) { return GetNumbers<int>(key, ArrayType::Int32); }
std::vector<int> PrefArrayCodec::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    // A negative size would turn into a huge unsigned length, so it counts as zero.
    if (!Prefs::Has(key)) return std::vector<int>(std::max(0, defaultSize), defaultValue);
    return GetIntArray(key);
}

bool PrefArrayCodec::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    return SetNumbers(key, values, ArrayType::Float);
}
std::vector<float> PrefArrayCodec::GetFloatArray(std::string_view key) {
    return GetNumbers<float>(key, ArrayType::Float);
}
std::vector<float> PrefArrayCodec::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    if (!Prefs::Has(key)) return std::vector<float>(std::max(0, defaultSize), defaultValue);
    return GetFloatArray(key);
}

bool PrefArrayCodec::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    Block block{static_cast<uint8_t>(ArrayType::Bool)};
    PutUint32(block, static_cast<uint32_t>(values.size()));
    // The added bytes are zero, so the loop only has to set the bits of true flags. Ten flags need
    // (10 + 7) / 8 = 2 bytes, and flag 9 lands in bit 1 of the second.
    block.resize(BoolHeader + (values.size() + 7) / 8);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) block[BoolHeader + i / 8] |= static_cast<uint8_t>(1 << i % 8);
    }
    Store(key, block);
    return true;
}

std::vector<bool> PrefArrayCodec::GetBoolArray(std::string_view key) {
    if (!Prefs::Has(key)) return {};
    const std::optional<Block> block = ReadBlock(key);
    if (!block) return {};
    // The count in bytes 1 to 4 can be read only once the header is known to be whole.
    if (block->size() < BoolHeader) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::Bool)) {
        Log::Error("{} is not a boolean array", key);
        return {};
    }
    // The count comes from outside and sizes an allocation. Missing bit bytes read as false.
    const auto count = static_cast<int32_t>(GetUint32(*block, 1));
    // A stored count with its top bit set turns negative in the cast and is refused along with the
    // too large ones, before the vector is sized.
    if (count < 0 || count > MaxBoolCount) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> values(static_cast<size_t>(count));
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t byte = BoolHeader + i / 8;
        // The bound is tested before the byte is read, so a short block is not read past its end.
        values[i] = byte < block->size() && ((*block)[byte] >> i % 8 & 1);
    }
    return values;
}

std::vector<bool> PrefArrayCodec::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    if (!Prefs::Has(key)) return std::vector<bool>(std::max(0, defaultSize), defaultValue);
    return GetBoolArray(key);
}

bool PrefArrayCodec::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    Block block{static_cast<uint8_t>(ArrayType::String)};
    std::string text;
    for (const std::string& value : values) {
        const size_t units = Utf16Length(value);
        // Each length gets a single byte in the block, hence the limit. A character above U+FFFF
        // counts as two units, so 128 of them make 256 and are refused.
        if (units > MaxStringUnits) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        block.push_back(static_cast<uint8_t>(units));
        text += value;
    }
    // The lengths are encoded and the joined text follows the bar as it is: "ab" and "c" store the
    // lengths 2 and 1, then "abc".
    Prefs::SetString(key, EncodeBase64(block) + "|" + text);
    return true;
}

std::vector<std::string> PrefArrayCodec::GetStringArray(std::string_view key) {
    if (!Prefs::Has(key)) return {};
    const std::string stored = Prefs::GetString(key);
    // The first bar is the separator even when the strings hold bars themselves, because the
    // Base64 alphabet has none.
    const size_t bar = stored.find('|');
    if (bar == std::string::npos || bar < SmallestStringBar) {
        LogCorrupt(key);
        return {};
    }
    const std::optional<Block> block = DecodeBase64(std::string_view(stored).substr(0, bar));
    if (!block || block->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::String)) {
        Log::Error("{} is not a string array", key);
        return {};
    }
    // Lengths count UTF-16 code units, so the text is walked character by character.
    const std::u32string text = DecodeUtf8(std::string_view(stored).substr(bar + 1));
    std::vector<std::string> values;
    size_t next = 0;
    for (size_t i = 1; i < block->size(); ++i) {
        std::u32string value;
        // Lengths 2 and 1 over "abc" yield "ab" and "c", with next carrying the position from one
        // string to the following one. A zero length yields an empty string and moves nothing.
        // Text that ends too early discards the strings already read.
        for (size_t units = 0; units < (*block)[i];) {
            if (next >= text.size()) {
                LogCorrupt(key);
                return {};
            }
            units += Utf16Length(text[next]);
            value += text[next++];
        }
        values.push_back(EncodeUtf8(value));
    }
    return values;
}

std::vector<std::string> PrefArrayCodec::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                        int defaultSize) {
    if (!Prefs::Has(key)) return std::vector<std::string>(std::max(0, defaultSize), std::string(defaultValue));
    return GetStringArray(key);
}

bool PrefArrayCodec::SetColor(std::string_view key, Color color) {
    return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

Color PrefArrayCodec::GetColor(std::string_view key, Color defaultValue) {
    if (!Prefs::Has(key)) return defaultValue;
    const std::vector<float> channels = GetFloatArray(key);
    // An entry that is present but rejected or too short gives all zeros, not the caller's
    // default. Values past the fourth are ignored.
    if (channels.size() < 4) return {0, 0, 0, 0};
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace kerbside
