/*
 * Expands scene and template data into plain trees by mutual recursion. ExpandObject makes an
 * object's base from its template, if it names one, and Overlay lays the object's own keys,
 * children and settings over it, which may lead back to ExpandObject. Strings that refer to a
 * parameter or theme entry are replaced before the tree that holds them is expanded. The whole
 * recursion shares the stack `expanding`, while `depth` grows only when a template is entered.
 */
#include "engine/scene/Nesting.h"

#include <cctype>

#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

// An object in a scene is at depth 0 and its template at 1, so a chain of 32 templates passes and
// the 33rd throws.
constexpr int DeepestNesting = 32;

/// The templates being expanded, outermost first, to catch one that contains itself at its first repeat.
std::vector<std::string> expanding;

// Pops its path when the scope ends, also when a ContentError passes through. A path left behind
// would make the next expansion of that template look like a cycle.
class Expanding {
public:
    explicit Expanding(const std::string& path) { expanding.push_back(path); }
    Expanding(const Expanding&) = delete;
    ~Expanding() { expanding.pop_back(); }
};

std::string PlaceOf(const Node& object);
Node ExpandObject(const Node& node, int depth);
void Overlay(Node& object, const Node& changes, int depth);

Node Require(const std::string& path) {
    const auto data = Resources::LoadData(path);
    if (!data) throw ContentError("there is no file " + path);
    return *data;
}

// Follows a dotted name through nested maps: `color.accent` looks up `color`, then `accent`. Once
// a step fails the pointer stays null, so a missing theme and a missing entry end in the same
// error.
Node ThemeEntry(std::string_view name) {
    const auto theme = Resources::LoadData("theme");
    const Node* entry = theme.get();
    for (const std::string& key : Split(name, '.')) entry = entry ? entry->Find(key) : nullptr;
    if (!entry) throw ContentError("there is no parameter or theme entry " + std::string(name));
    return *entry;
}

// Replaces references in place, at any depth. What is put in is not searched again, so a value
// that itself looks like a reference stays as it is.
void Substitute(Node& node, const Node& parameters) {
    if (node.IsList()) {
        for (Node& item : node.EditItems()) Substitute(item, parameters);
    } else if (node.IsMap()) {
        for (Node::Member& member : node.EditMembers()) Substitute(member.value, parameters);
    } else if (node.IsString()) {
        const std::string_view text = node.AsString();
        // The reference must be the whole string and start with a letter after the sign: `=label`
        // is one, while `=5` and a lone `=` stay plain text.
        if (text.size() < 2 || text[0] != '=' || !std::isalpha(static_cast<unsigned char>(text[1]))) return;
        const Node* parameter = parameters.Find(text.substr(1));
        node = parameter ? *parameter : ThemeEntry(text.substr(1));
    }
}

/// A direct child wins over a deeper object of the same name.
Node* FindNested(Node& object, std::string_view name) {
    if (!object.Has("children")) return nullptr;
    Node::List& children = object.Edit("children").EditItems();
    for (Node& child : children) {
        if (child["name"].ToText() == name) return &child;
    }
    for (Node& child : children) {
        if (Node* found = FindNested(child, name)) return found;
    }
    return nullptr;
}

// Wraps the value from the last key inwards: `Label.Text.size` with 20 becomes {size: 20}, then
// {Text: {size: 20}}, which is laid over the object Label. Slashes in the first key descend step
// by step, so `Panel/Ok.active` looks for Ok inside Panel.
void ApplySetting(Node& object, const std::string& address, Node change, int depth) {
    std::vector<std::string> keys = Split(address, '.');
    for (; keys.size() > 1; keys.pop_back()) change = Node::Map{{keys.back(), std::move(change)}};

    Node* target = &object;
    for (const std::string& name : Split(keys.front(), '/')) {
        target = FindNested(*target, name);
        if (!target) throw ContentError("set: there is no object " + keys.front());
    }
    Overlay(*target, change, depth);
}

void Overlay(Node& object, const Node& changes, int depth) {
    for (const auto& [key, value] : changes.Members()) {
        // These four keys steer the expansion and must not end up as members of the object.
        if (key != "from" && key != "with" && key != "set" && key != "children") object.Edit(key).Merge(value);
    }
    for (const Node& child : changes["children"].Items()) {
        if (!child.IsNull()) object.Edit("children").Add(ExpandObject(child, depth));
    }
    // Settings come last so that they can also reach the children appended just above.
    for (const auto& [address, value] : changes["set"].Members()) ApplySetting(object, address, value, depth);
}

std::string PlaceOf(const Node& object) { return object.Has("name") ? object["name"].ToText() : "an unnamed object"; }

Node ExpandObject(const Node& node, int depth) {
    return Within(PlaceOf(node), [&] {
        if (node.Has("with") && !node.Has("from")) throw ContentError("with needs a from");
        // The template has left `expanding` before this object's own children are expanded, so an
        // object may hold another one made from the same template among the children it adds.
        Node object = node.Has("from") ? ExpandTemplate(node["from"].AsString(), node["with"], depth + 1) : Node();
        Overlay(object, node, depth);
        return object;
    });
}

}  // namespace

Node WithTheme(const Node& data) {
    Node themed = data;
    Substitute(themed, {});
    return themed;
}

Node ExpandScene(const std::string& path) {
    const Node file = Require(path);
    return Within(path, [&] {
        Node objects = Node::List();
        for (const Node& object : file.Items()) {
            // Themed one object at a time, so that a missing entry is blamed on its object.
            const Node themed = Within(PlaceOf(object), [&] { return WithTheme(object); });
            objects.Add(ExpandObject(themed, 0));
        }
        return objects;
    });
}

Node ExpandTemplate(const std::string& path, const Node& arguments, int depth) {
    if (depth > DeepestNesting) throw ContentError("templates are nested too deeply");
    if (std::ranges::find(expanding, path) != expanding.end()) throw ContentError(path + " contains itself");
    const Expanding underWay(path);
    Node file = Require(path);
    return Within(path, [&] {
        // Taken out of the file, or the parameters would be laid over the object like any other
        // key. Defaults may refer to the theme but not to one another.
        Node parameters = WithTheme(file.Take("params"));
        for (const auto& [name, value] : arguments.Members()) {
            if (!parameters.Has(name)) throw ContentError("there is no parameter " + name);
            // A null argument keeps the default.
            if (!value.IsNull()) parameters.Set(name, value);
        }
        Substitute(file, parameters);
        // `ui/Button` gives `Button`. Without a slash, rfind gives npos, which wraps to 0 when 1
        // is added, so the whole path is the name.
        if (!file.Has("name")) file.Set("name", path.substr(path.rfind('/') + 1));
        return ExpandObject(file, depth);
    });
}

}  // namespace kerbside
