#pragma once

#include <string>
#include <string_view>

/// The player's saved values. Reads and writes are in memory; Save makes the changes permanent, all or none.
/// A value of another type reads as the fallback.
namespace kerbside::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Free when nothing has changed. A failure is reported and the changes are kept for the next save.
void Save();

}  // namespace kerbside::Prefs
