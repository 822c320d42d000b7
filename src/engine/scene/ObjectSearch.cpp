/*
 * Searches the object tree by name, path, tag and type name. Walk does the depth-first traversal
 * within one tree, and WalkScenes starts it through the stage; their visitors return true to stop
 * at a match, or false throughout to collect several. FindChild follows a path of names by itself.
 * A search for a single item gives null when nothing matches.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

Ref<Object> Object::WalkScenes(const std::function<bool(Object&)>& visit) {
    return Engine::Current().GetStage().Walk(Search::ActiveOnly, visit);
}

Ref<Object> Object::Walk(Search search, const std::function<bool(Object&)>& visit) const {
    // Lets a search from a const object hand out mutable references, as the visitor expects.
    Object& self = const_cast<Object&>(*this);
    if (visit(self)) return self;
    for (const auto& child : children) {
        // Tests the own flag, not the effective one, so the active part of a template can be
        // walked although nothing in it is ever effectively active. The starting object is visited
        // whatever its flag.
        if (search == Search::ActiveOnly && !child->activeSelf) continue;
        if (const Ref<Object> found = child->Walk(search, visit)) return found;
    }
    return nullptr;
}

// For `Canvas/Panel/Ok`, each object named Canvas, at any depth, is tried as the start for
// `Panel/Ok`. The match is kept in `found` because the walk itself would return the Canvas.
Ref<Object> Object::Find(std::string_view name) {
    const size_t slash = name.find('/');
    Ref<Object> found;
    WalkScenes([&](Object& object) {
        if (object.name != name.substr(0, slash)) return false;
        const Ref<Object> match = slash == name.npos ? Ref<Object>(object) : object.FindChild(name.substr(slash + 1));
        // FindChild also gives inactive objects, so the end of the path is checked here; if it
        // fails, the walk goes on to the next candidate.
        if (match && match->active) found = match;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
    return WalkScenes([&](Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> matches;
    WalkScenes([&](Object& object) {
        if (object.HasTag(tag)) matches.emplace_back(object);
        return false;
    });
    return matches;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Commits to the first child of that name: if two are called Panel and only the second
        // holds Ok, `Panel/Ok` gives null.
        return slash == path.npos ? Ref<Object>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    return Walk(Search::IncludeInactive, [&](Object& object) { return object.name == descendantName; });
}

// Stops below the holder, since Parent gives null there.
Object& Object::Root() { return Parent() ? parent->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
    // Follows the raw pointer, so a holder counts as an ancestor too.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> all;
    for (const auto& child : children) all.emplace_back(*child);
    return all;
}

std::vector<Ref<Component>> Object::Components() const {
    std::vector<Ref<Component>> all;
    for (const auto& component : components) all.emplace_back(*component);
    return all;
}

Ref<Component> Object::GetByTypeName(std::string_view typeName) const {
    for (const auto& component : components) {
        // With several matches, the component attached first wins.
        if (component->Info().Is(typeName)) return *component;
    }
    return nullptr;
}

}  // namespace kerbside
