/*
 * Parses YAML text with yaml-cpp and copies its tree into a Node, turning a yaml-cpp exception,
 * including those Convert throws itself, into a Failure with its place.
 */
#include "bake/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr int DeepestNesting = 200;

Node ConvertScalar(const YAML::Node& yaml) {
    const std::string& text = yaml.Scalar();
    // yaml-cpp tags a plain scalar "?", so a quoted "12" or one with an explicit tag stays text.
    if (yaml.Tag() != "?") return text;
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = ParseDouble(text)) return *number;
    return text;
}

Node Convert(const YAML::Node& yaml, int depth) {
    // An alias inside its own anchor would recurse without end; the limit also refuses finite
    // nesting past 200 levels.
    if (depth > DeepestNesting) throw YAML::Exception(yaml.Mark(), "this contains itself");
    if (yaml.IsScalar()) return ConvertScalar(yaml);
    if (yaml.IsSequence()) {
        Node list = Node::List();
        for (const YAML::Node& item : yaml) list.Add(Convert(item, depth + 1));
        return list;
    }
    if (!yaml.IsMap()) return {};

    Node map = Node::Map();
    for (const auto& member : yaml) {
        const std::string& key = member.first.Scalar();
        if (map.Has(key)) throw YAML::Exception(member.first.Mark(), key + " is given twice");
        map.Set(key, Convert(member.second, depth + 1));
    }
    return map;
}

}  // namespace

Result<Node> ParseYaml(std::string_view text) {
    try {
        return Convert(YAML::Load(std::string(text)), 0);
    } catch (const YAML::Exception& error) {
        // Marks count from zero, people from one.
        return Failure{fmt::format("line {}, column {}: {}", error.mark.line + 1, error.mark.column + 1, error.msg)};
    }
}

}  // namespace kerbside
