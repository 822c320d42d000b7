#pragma once

#include "bake/Bakery.h"

namespace kerbside {

/// locale/<name>.csv becomes the text table "<name>", and so do all the files of a folder locale/<name>/, one a
/// topic: each has a header "KEY,English,Russian,..." and a row for each key. Files may list their languages in any
/// order; a text a file lacks is empty. The game knows the languages' codes by their names.
void PlanLocaleTables(Bakery& bakery);

struct LocaleFile {
    std::string name;  // for messages
    std::vector<std::vector<std::string>> rows;
};

/// The table merged from topic files; a key may appear once in all of them. Throws ContentError.
Node LocaleTable(const std::vector<LocaleFile>& files);

/// Rows of fields; quoted fields may hold commas, line breaks and doubled quotes. Throws ContentError.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace kerbside
