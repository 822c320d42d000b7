/*
 * Merges CSV files of translated texts into one table per name. PlanLocaleTables groups the files
 * and adds a job for each table; the job parses its files with ParseCsv and hands the rows to
 * LocaleTable, which checks and joins them. Entries refer to languages by position alone, so the
 * order of the language list and of each entry's texts must agree.
 */
#include "bake/LocaleTables.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr std::string_view Folder = "locale/";

/// One CSV file's rows, checked: a "KEY,<languages>" header and no row wider than it.
void CheckRows(const LocaleFile& file) {
    const std::vector<std::vector<std::string>>& rows = file.rows;
    // The tests run in this order so that the first field is only read where there is one.
    if (rows.empty() || rows[0].empty() || rows[0][0] != "KEY")
        throw ContentError(fmt::format("{} line 1: expected KEY,<languages>", file.name));
    // Shorter rows pass: LocaleTable fills their missing texts with empty ones.
    for (size_t line = 1; line < rows.size(); ++line)
        if (rows[line].size() > rows[0].size())
            throw ContentError(fmt::format("{} line {}: more fields than languages", file.name, line + 1));
}

}  // namespace

// Goes through the files twice, because each entry needs a text for every language and the last
// file may still bring a new one. Headers KEY,English,Russian and KEY,German,English give the
// order English, Russian, German.
Node LocaleTable(const std::vector<LocaleFile>& files) {
    std::vector<std::string> languages;
    for (const LocaleFile& file : files) {
        CheckRows(file);
        for (size_t column = 1; column < file.rows[0].size(); ++column)
            if (std::find(languages.begin(), languages.end(), file.rows[0][column]) == languages.end())
                languages.push_back(file.rows[0][column]);
    }
    Node::List entries;
    std::set<std::string> keys;
    for (const LocaleFile& file : files) {
        const std::vector<std::string>& header = file.rows[0];
        for (size_t line = 1; line < file.rows.size(); ++line) {
            const std::vector<std::string>& row = file.rows[line];
            // A blank line parses as one empty field. A row such as ",text" has two and is kept,
            // under an empty key.
            if (row.size() == 1 && row[0].empty()) continue;
            if (!keys.insert(row[0]).second)
                throw ContentError(fmt::format("{} line {}: {} comes twice", file.name, line + 1, row[0]));
            Node::List texts;
            for (const std::string& language : languages) {
                // For a language the file lacks, this is the header's size. CheckRows has made
                // sure that no row is longer, so the test below yields an empty text, as it does
                // for a row that stops early.
                const size_t column = std::find(header.begin(), header.end(), language) - header.begin();
                texts.push_back(column < row.size() ? row[column] : "");
            }
            entries.push_back(Node::Map{{"Key", row[0]}, {"Languages", std::move(texts)}});
        }
    }
    Node::List names;
    for (const std::string& language : languages) names.push_back(Node::Map{{"Name", language}});
    return Node::Map{{"languages", std::move(names)}, {"entries", std::move(entries)}};
}

// Walks the text once, with `quoted` telling whether commas and line breaks are plain text. The
// line a,"b ""c"", d" gives the fields a and b "c", d.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::exchange(field, {}));
        } else if (c == '\n') {
            rows.back().push_back(std::exchange(field, {}));
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
        }
    }
    if (quoted) throw ContentError(fmt::format("line {}: a quoted field never ends", line));
    // The last field has no separator after it. If the text ended with a line break, or was empty,
    // this leaves a row of one empty field, which is taken off again.
    rows.back().push_back(field);
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

void PlanLocaleTables(Bakery& bakery) {
    std::map<std::string, std::vector<std::string>> tables;
    for (const std::string& file : bakery.Claim(Folder, ".csv")) {
        const std::string relative = file.substr(Folder.size());
        const size_t slash = relative.find('/');
        // Both locale/Menu.csv and locale/Menu/Shop.csv go to the table Menu and are merged there.
        tables[slash == std::string::npos ? WithoutExtension(relative) : relative.substr(0, slash)].push_back(file);
    }
    for (const auto& [table, sources] : tables) {
        // The name and the list are captured by value, since the map is gone by the time the job
        // runs.
        bakery.AddJob("locale/" + table, sources, [&bakery, table, sources](Output& output) {
            std::vector<LocaleFile> files;
            for (const std::string& source : sources) files.push_back({source, ParseCsv(bakery.ReadBytes(source))});
            output.WriteData(table, LocaleTable(files));
        });
    }
}

}  // namespace kerbside
