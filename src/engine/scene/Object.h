#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/Transform.h"

namespace kerbside {

class Component;
struct Scene;

/// Whether a search of descendants also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene's tree, with a pose and components. Its parent owns it; everyone else holds a Ref.
/// A template is an Object in no scene: it can be read and changed, but none of its hooks ever run.
class Object final : public Entity, public Transform {
public:
    static void Describe(Type<Object>& type);

    /// An empty object, under `parent` or else at the top of the active scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    /// The first active object of that name, or with that path ("Canvas/Panel"), in any loaded scene.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
    /// Components on the active objects of all loaded scenes.
    template <class T>
    static Ref<T> FindOfType();
    template <class T>
    static std::vector<Ref<T>> FindAllOfType();

    ~Object() override;

    /// A copy named "<name>(Clone)", with references inside it pointing into the copy. It keeps this object's local
    /// pose unless given a world pose. Its create and enable hooks have run when this returns.
    Object& Instantiate(Ref<Object> parent = nullptr) const;
    Object& Instantiate(Vec3 position, Quat rotation, Ref<Object> parent = nullptr) const;
    /// Takes effect at the end of the frame, or of the frame in which the scaled delay runs out.
    void Destroy(float afterSeconds = 0);
    /// Lets the topmost object above this one, and all below it, outlive scene loads.
    void MakePersistent();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    /// "Canvas/Panel/Ok"
    std::string Path() const;
    /// Empty for a template or a persistent object.
    std::string SceneName() const;
    bool IsTemplate() const { return scene == nullptr; }

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// In a scene, with its own flag and that of every ancestor set.
    bool IsActive() const { return active; }
    void SetActive(bool activate);

    /// Null at the top of a scene or template.
    Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// Null moves the object to the top of its scene.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// By a path of child names, active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// By name at any depth, active or not; this object counts.
    Ref<Object> FindDescendant(std::string_view descendantName) const;
    /// Depth first, this object first, until `visit` returns true. `visit` must not change the tree.
    Ref<Object> Walk(Search search, const std::function<bool(Object&)>& visit) const;

    /// Needs Type.h. The component's hooks run at once if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    std::vector<Ref<Component>> Components() const;
    /// By registered name, which may be that of a base type.
    Ref<Component> GetByTypeName(std::string_view typeName) const;

    // T may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        return First<T>();
    }
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const;
    /// Calls `visit(T&)` for each matching component; this also serves interfaces that cannot be held in a Ref.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const;

    /// Calls the described method of that name on each component that has one, and says whether any had.
    bool SendMessage(std::string_view method, const Node& argument = {});
    bool SendMessage(std::string_view method, Ref<Object> argument);

    const TypeInfo& Info() const override;
    std::string Whereabouts() const override;

private:
    friend class Stage;
    friend class ObjectBuilder;
    friend struct Scene;

    explicit Object(std::string name);

    static Ref<Object> WalkScenes(const std::function<bool(Object&)>& visit);
    template <class T>
    T* First() const;
    Component& Attach(const TypeInfo& type);
    Object& Adopt(std::unique_ptr<Object> child, bool keepWorldPose = false);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& holder, bool keepWorldPose);
    /// Passes the parent's scene and active state down, then runs the hooks that follow from it.
    void RefreshTree();
    void Inherit(std::vector<Ref<Component>>& affected);
    void MarkChildrenMoved() override;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    Scene* scene = nullptr;
    Object* parent = nullptr;  ///< at the top, a hidden holder that itself has no parent
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    /// The last few answers of `First`, by the type asked for: a search by type runs a dynamic cast per component,
    /// and the layout and the frame's hooks ask the same objects the same questions every frame. Forgotten whenever
    /// the list of components changes.
    struct FoundComponent {
        const std::type_info* type = nullptr;
        void* match = nullptr;  ///< the component as that type, or null for none
    };
    static constexpr size_t RememberedTypes = 8;
    mutable std::array<FoundComponent, RememberedTypes> found{};
    mutable uint8_t nextFound = 0;
    void ForgetFound() const { found = {}; }
};

template <class T, class Visit>
void Object::ForEach(Visit&& visit) const {
    for (size_t i = 0; i < components.size(); ++i) {
        if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
    }
}

template <class T>
T* Object::First() const {
    const std::type_info* wanted = &typeid(T);
    for (const FoundComponent& entry : found) {
        if (entry.type == wanted) return static_cast<T*>(entry.match);
    }
    T* first = nullptr;
    for (const auto& component : components) {
        if ((first = dynamic_cast<T*>(component.get()))) break;
    }
    found[nextFound] = {wanted, first};
    nextFound = static_cast<uint8_t>((nextFound + 1) % RememberedTypes);
    return first;
}

template <class T>
Ref<T> Object::GetInParents() const {
    if (T* match = First<T>()) return match;
    return parent ? parent->GetInParents<T>() : nullptr;
}

template <class T>
Ref<T> Object::GetInChildren(Search search) const {
    T* match = nullptr;
    Walk(search, [&](Object& object) { return (match = object.First<T>()) != nullptr; });
    return match;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> matches;
    Walk(search, [&](Object& object) {
        object.ForEach<T>([&](T& match) { matches.emplace_back(match); });
        return false;
    });
    return matches;
}

template <class T>
Ref<T> Object::FindOfType() {
    T* match = nullptr;
    WalkScenes([&](Object& object) { return (match = object.First<T>()) != nullptr; });
    return match;
}

template <class T>
std::vector<Ref<T>> Object::FindAllOfType() {
    std::vector<Ref<T>> matches;
    WalkScenes([&](Object& object) {
        object.ForEach<T>([&](T& match) { matches.emplace_back(match); });
        return false;
    });
    return matches;
}

}  // namespace kerbside
