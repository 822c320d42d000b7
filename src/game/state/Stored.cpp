/*
 * Gives the templates of Stored and StoredArray plain functions to call, so that their header
 * needs neither the preference store nor the codec. The overloads pick the path by type: ints,
 * floats and strings go straight to Prefs, while booleans and arrays go through PrefArrayCodec. A
 * setter first calls its write function and then FinishSet, which logs and flushes as the
 * property's rule says.
 */
#include "game/state/Stored.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/state/PrefArrayCodec.h"

namespace kerbside {
namespace detail {

int ReadStored(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }
float ReadStored(std::string_view key, float fallback) { return Prefs::GetFloat(key, fallback); }
bool ReadStored(std::string_view key, bool fallback) { return PrefArrayCodec::GetBool(key, fallback); }
std::string ReadStored(std::string_view key, std::string_view fallback) { return Prefs::GetString(key, fallback); }

void WriteStored(std::string_view key, int value) { Prefs::SetInt(key, value); }
void WriteStored(std::string_view key, float value) { Prefs::SetFloat(key, value); }
void WriteStored(std::string_view key, bool value) { PrefArrayCodec::SetBool(key, value); }
void WriteStored(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }

// Runs after the write, so the flush includes the new value. For a logged property `shown` is the
// value the caller asked for, before positiveOnly may have turned it into 0.
void FinishSet(const SetterRule& rule, std::string_view shown) {
    if (!rule.log.empty()) Log::Info("{}{}", rule.log, shown);
    if (rule.saves) Prefs::Save();
}

std::vector<bool> ReadArray(std::string_view key, bool element, int size) {
    return PrefArrayCodec::GetBoolArray(key, element, size);
}
std::vector<int> ReadArray(std::string_view key, int element, int size) {
    return PrefArrayCodec::GetIntArray(key, element, size);
}
void WriteArray(std::string_view key, const std::vector<bool>& values) { PrefArrayCodec::SetBoolArray(key, values); }
void WriteArray(std::string_view key, const std::vector<int>& values) { PrefArrayCodec::SetIntArray(key, values); }

}  // namespace detail
}  // namespace kerbside
