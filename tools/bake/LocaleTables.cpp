#include "bake/LocaleTables.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr std::string_view Folder = "locale/";

Node TableOf(const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty() || rows[0].empty() || rows[0][0] != "KEY") throw ContentError("line 1: expected KEY,<languages>");
    const std::vector<std::string>& header = rows[0];
    Node::List languages;
    for (size_t column = 1; column < header.size(); ++column) {
        languages.push_back(Node::Map{{"Name", header[column]}});
    }
    Node::List entries;
    std::set<std::string> keys;
    for (size_t line = 1; line < rows.size(); ++line) {
        const std::vector<std::string>& row = rows[line];
        if (row.size() == 1 && row[0].empty()) continue;
        if (row.size() > header.size())
            throw ContentError(fmt::format("line {}: more fields than languages", line + 1));
        if (!keys.insert(row[0]).second) throw ContentError(fmt::format("line {}: {} comes twice", line + 1, row[0]));
        Node::List texts;
        for (size_t column = 1; column < header.size(); ++column)
            texts.push_back(column < row.size() ? row[column] : "");
        entries.push_back(Node::Map{{"Key", row[0]}, {"Languages", std::move(texts)}});
    }
    return Node::Map{{"languages", std::move(languages)}, {"entries", std::move(entries)}};
}

}  // namespace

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
    rows.back().push_back(field);
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

void PlanLocaleTables(Bakery& bakery) {
    for (const std::string& file : bakery.Claim(Folder, ".csv")) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            const std::string path = WithoutExtension(file).substr(Folder.size());
            output.WriteData(path, TableOf(ParseCsv(bakery.ReadBytes(file))));
        });
    }
}

}  // namespace kerbside
