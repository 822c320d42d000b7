#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace kerbside {

/// The first byte of a stored array block. Stored data depends on these numbers.
enum class ArrayType : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

/// Booleans, arrays and colours kept in the preference store on top of its ints and text. Arrays are Base64 text of a
/// block that begins with the ArrayType byte; numbers are little-endian. Nothing here saves the store, and a rejected
/// entry is logged and reads as empty: it never throws.
class PrefArrayCodec {
public:
    /// A boolean is the int 1 or 0; any other stored int reads as false.
    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);

    static bool SetIntArray(std::string_view key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(std::string_view key);
    /// The default array is for a missing key only; a rejected entry still reads as empty.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    /// Each string holds at most 255 UTF-16 code units; a longer one is refused and nothing is written.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);

    /// Stored as the float array [r, g, b, a].
    static bool SetColor(std::string_view key, Color color);
    static Color GetColor(std::string_view key, Color defaultValue);
};

}  // namespace kerbside
