#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// Makes object trees from files and from other trees. What it makes is dormant: no hook has run.
/// Every object and component exists before any field is read, so references may point forwards.
class ObjectBuilder {
public:
    static std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name); }

    /// The hidden parent of a scene's or a template's top-level objects.
    static std::unique_ptr<Object> MakeHolder();
    static Object& HolderOf(Object& object) { return *object.Root().parent; }

    /// Gives the scene's holder. Throws ContentError naming the file, the object and the field.
    static std::unique_ptr<Object> BuildScene(const std::string& name);
    static void BuildTemplate(const std::string& path, Object& holder);
    static std::unique_ptr<Object> Copy(const Object& source);

private:
    void AddObject(const Node& node, Object& parent);
    void AddMember(const std::string& key, const Node& value, Object& object);
    void ReadFields() const;
    static Object& CopyStructure(const Object& source, Object& parent, Remap& remap);

    std::vector<std::pair<Ref<Component>, const Node*>> unread;
};

}  // namespace kerbside
