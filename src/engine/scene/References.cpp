/*
 * Turns the references and listener lists of scene data into objects and stored calls. ReadWiring
 * has ReadCall look up the target, method and argument once, so raising the event later only runs
 * the WiredCall kept in it. CopyWiring does not read the data again: it asks for versions of those
 * calls whose targets and arguments have gone through the remap table from originals to copies.
 * Paths are walked from the object that holds the field or from the hidden holder above the
 * top-level objects, and that holder is never handed out as a result.
 */
#include "engine/scene/References.h"

#include "engine/scene/ObjectBuilder.h"

namespace kerbside {
namespace {

constexpr std::string_view TemplatePrefix = "res:";

class WiredCall final : public WiredListener {
public:
    WiredCall(Ref<Entity> target, const MethodInfo& method, std::shared_ptr<void> argument)
        : target(target), method(method), argument(std::move(argument)) {}

    void Call(const void* eventArgument) const override {
        if (!target) return;
        RunGuarded(target, method.name, [&] { method.Call(*target, argument ? argument.get() : eventArgument); });
    }

    // A target inside the copied tree is found in `remap` and replaced by its copy; one outside it
    // stays shared. The argument gets storage of its own and is copied with the same table, so
    // references within it can follow too.
    std::shared_ptr<WiredCall> Remapped(const Remap& remap) const {
        const auto copied = remap.find(target.Get());
        const Ref<Entity> newTarget = copied == remap.end() ? target : Ref(static_cast<Entity*>(copied->second));
        const std::shared_ptr<void> newArgument = argument ? method.parameterOps->create() : nullptr;
        if (argument) method.parameterOps->copy(newArgument.get(), argument.get(), remap);
        return std::make_shared<WiredCall>(newTarget, method, newArgument);
    }

private:
    Ref<Entity> target;
    const MethodInfo& method;
    std::shared_ptr<void> argument;  ///< null when the method takes none, or takes the event's
};

// Widens the search one ancestor at a time, so a match below a close ancestor wins over one
// further up. The last search, from the holder, also reaches the other top-level objects.
Ref<Object> NearestNamed(std::string_view name, Object& from) {
    for (Ref<Object> scope = from; scope; scope = scope->Parent()) {
        if (const Ref<Object> found = scope->FindDescendant(name)) return found;
    }
    return ObjectBuilder::HolderOf(from).FindDescendant(name);
}

Ref<Object> Follow(const std::string& reference, Object& from) {
    Object& top = ObjectBuilder::HolderOf(from);
    Ref<Object> at = reference.starts_with('/') ? top : from;
    for (const std::string& step : Split(reference, '/')) {
        if (!at || step.empty() || step == ".") continue;
        if (step == "..") {
            // Parent() is null for a top-level object, so the holder stands in for it:
            // `../Sibling` on a top-level object goes to the holder and then to its child Sibling.
            // One more `..` leaves the tree and gives null.
            at = at == &top ? nullptr : at->Parent() ? at->Parent() : Ref(&top);
        } else {
            // A `$Name` step searches from the starting object again, whatever steps came before
            // it.
            at = step.starts_with('$') ? NearestNamed(step.substr(1), from) : at->FindChild(step);
        }
    }
    return at == &top ? nullptr : at;
}

std::shared_ptr<WiredCall> ReadCall(const Node& node, const std::type_info* eventArgument, const ReadContext& context) {
    for (const auto& [key, value] : node.Members()) {
        if (key != "target" && key != "call" && key != "with") throw ContentError("a listener has no " + key);
    }
    const std::vector<std::string> call = Split(node["call"].ToText(), '.');
    if (call.size() != 2) throw ContentError("a listener needs a call like Type.Method");

    Object& object = ResolveReference(node["target"].AsString("."), context);
    const Ref<Entity> target = call[0] == "Object" ? Ref<Entity>(object) : Ref<Entity>(object.GetByTypeName(call[0]));
    if (!target) throw ContentError(object.Path() + " has no " + call[0]);

    const MethodInfo& method = target->Info().Method(call[1]);
    // A `with` in the data wins over the event's argument. The types must match exactly, but
    // typeid ignores references and const, so an event of `const std::string&` fits a std::string
    // parameter.
    const bool passesOn =
        node["with"].IsNull() && method.parameter && eventArgument && *method.parameter == *eventArgument;
    return std::make_shared<WiredCall>(target, method, passesOn ? nullptr : method.ReadArgument(node["with"], context));
}

}  // namespace

Object& ResolveReference(const std::string& reference, const ReadContext& context) {
    Ref<Object> found;
    if (reference.starts_with(TemplatePrefix)) {
        found = Resources::LoadTemplate(reference.substr(TemplatePrefix.size()));
    } else if (context.self && !reference.empty()) {
        found = Follow(reference, *context.self);
    }
    if (!found) throw ContentError("there is no object " + reference);
    return *found;
}

void ReadWiring(EventBase& event, const std::type_info* argument, const Node& node, const ReadContext& context) {
    EventBase::Wiring wiring;
    for (const Node& call : node.IsMap() ? std::span(&node, 1) : std::span(node.Items())) {
        if (!call.IsNull()) wiring.push_back(ReadCall(call, argument, context));
    }
    // Set only once all entries have been read, so an entry that throws leaves the event's former
    // wiring in place.
    event.SetWired(std::move(wiring));
}

void CopyWiring(EventBase& to, const EventBase& from, const Remap& remap) {
    EventBase::Wiring wiring;
    // The cast relies on wired listeners being WiredCalls; another kind of WiredListener put into
    // an event would break it.
    for (const auto& call : from.Wired()) wiring.push_back(static_cast<const WiredCall&>(*call).Remapped(remap));
    to.SetWired(std::move(wiring));
}

}  // namespace kerbside
