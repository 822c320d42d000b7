#pragma once

#include "bake/Bakery.h"

namespace kerbside {

/// locale/<name>.csv becomes the text table "<name>": a header "KEY,English,Russian,..." and a row for each key.
/// The game knows the languages' codes by their names.
void PlanLocaleTables(Bakery& bakery);

/// Rows of fields; quoted fields may hold commas, line breaks and doubled quotes. Throws ContentError.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace kerbside
