/*
 * Builds trees in two passes, first the structure and then the component fields. From files,
 * AddObject creates objects and components and notes in `unread` which node belongs to which
 * component, then ReadFields fills them in. For a copy, CopyStructure records each original with
 * its counterpart, and the field copy uses that map. Nothing here calls RefreshTree; that is left
 * to whoever takes the result.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Nesting.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

// Also the blank from which AddObject and CopyStructure start each new object.
std::unique_ptr<Object> ObjectBuilder::MakeHolder() { return std::unique_ptr<Object>(new Object("")); }

std::unique_ptr<Object> ObjectBuilder::BuildScene(const std::string& name) {
    // Must outlive the builder, whose `unread` list points into these nodes.
    const Node objects = ExpandScene(ScenePath(name));
    std::unique_ptr<Object> holder = MakeHolder();
    Within(ScenePath(name), [&] {
        ObjectBuilder builder;
        for (const Node& object : objects.Items()) builder.AddObject(object, *holder);
        builder.ReadFields();
    });
    return holder;
}

void ObjectBuilder::BuildTemplate(const std::string& path, Object& holder) {
    const Node root = ExpandTemplate(path);
    Within(path, [&] {
        ObjectBuilder builder;
        builder.AddObject(root, holder);
        builder.ReadFields();
    });
}

void ObjectBuilder::AddObject(const Node& node, Object& parent) {
    Object& object = parent.Adopt(MakeHolder());
    object.name = node["name"].ToText();
    // Inherited unless the object has its own `layer`. Children are added after the members are
    // read, so they inherit the final value.
    object.layer = parent.layer;
    if (object.name.empty()) {
        const std::string place = parent.parent ? parent.Path() + ": " : "";
        // The object is already adopted, so the count starts at one: the third child is reported
        // as object 3.
        throw ContentError(fmt::format("{}object {} has no name", place, parent.ChildCount()));
    }
    try {
        for (const auto& [key, value] : node.Members()) {
            if (key != "name" && key != "children" && !value.IsNull()) AddMember(key, value, object);
        }
    } catch (const ContentError& error) {
        throw ContentError(object.Path() + ": " + error.what());
    }
    // Outside the try block, or an error in a child would be prefixed with the path of every
    // ancestor as well.
    for (const Node& child : node["children"].Items()) AddObject(child, object);
}

void ObjectBuilder::AddMember(const std::string& key, const Node& value, Object& object) {
    if (key == "layer" && value.IsString()) return object.SetLayer(LayerNamed(value.AsString()));
    // Fields of the object itself win over a component type of the same name.
    if (object.Info().FindField(key)) return Within(key, [&] { object.SetField(key, value); });

    const TypeInfo& type = RegisteredType(key);
    // A list gives one component for each entry, so two maps under one key attach two components.
    // A single value is treated as a list of one, by address, because `unread` keeps the pointer.
    for (const Node& fields : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) {
        unread.emplace_back(object.Attach(type), &fields);
    }
}

void ObjectBuilder::ReadFields() const {
    for (const auto& [component, fields] : unread) {
        try {
            component->Info().Read(component->Address(), *fields, {&component->Owner()});
        } catch (const ContentError& error) {
            throw ContentError(component->Owner().Path() + ": " + component->Info().name + ": " + error.what());
        }
    }
}

std::unique_ptr<Object> ObjectBuilder::Copy(const Object& source) {
    const std::unique_ptr<Object> holder = MakeHolder();
    Remap remap;
    Object& copy = CopyStructure(source, *holder, remap);
    copy.name += "(Clone)";
    // Inactive objects must be included because CopyStructure copies them too; otherwise their
    // components would keep default fields. For the same reason the lookup in `remap` finds every
    // component.
    for (const Ref<Component>& from : source.GetAllInChildren<Component>(Search::IncludeInactive)) {
        auto& to = static_cast<Component&>(*remap.at(from.Get()));
        from->Info().Copy(to.Address(), from->Address(), remap);
    }
    // The holder dies on return while the copy's `parent` still points at it, so the caller must
    // adopt the copy before using its place in a tree.
    return copy.Detach();
}

Object& ObjectBuilder::CopyStructure(const Object& source, Object& parent, Remap& remap) {
    Object& copy = parent.Adopt(MakeHolder());
    remap[&source] = &copy;
    copy.name = source.name;
    copy.tag = source.tag;
    copy.layer = source.layer;
    // Only the own flag is copied. The effective state stays off until the copy is adopted and
    // refreshed.
    copy.activeSelf = source.activeSelf;
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    for (const auto& component : source.components) remap[component.get()] = &copy.Attach(component->Info());
    for (const auto& child : source.children) CopyStructure(*child, copy, remap);
    return copy;
}

}  // namespace kerbside
