/*
 * Finds theme values by dotted path and converts them to a colour or a number. Both getters share
 * one walk down the data's nodes, and a path or type that does not fit ends in an error.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

const Node& Entry(std::string_view entry) {
    const std::shared_ptr<const Node> theme = Resources::LoadData("theme");
    const Node* found = theme.get();
    // Once a key is missing the pointer stays null through the remaining keys.
    for (const std::string& key : Split(entry, '.')) found = found ? found->Find(key) : nullptr;
    if (!found) throw ContentError("the theme has no entry " + std::string(entry));
    return *found;
}

}  // namespace

namespace Theme {

Color GetColor(std::string_view entry) {
    const Node& found = Entry(entry);
    const std::optional<Color> color = found.IsString() ? Color::Parse(found.AsString()) : std::nullopt;
    if (!color) throw ContentError("the theme's " + std::string(entry) + " is no colour");
    return *color;
}

float Number(std::string_view entry) {
    const Node& found = Entry(entry);
    if (!found.IsNumber()) throw ContentError("the theme's " + std::string(entry) + " is no number");
    return found.AsFloat();
}

}  // namespace Theme
}  // namespace kerbside
