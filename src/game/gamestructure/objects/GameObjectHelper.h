#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace kerbside {

/// Finding and switching scene objects by name, the framework's most used helper.
namespace GameObjectHelper {

/// The object itself or its first descendant, depth first, whose name is exactly `name`.
Ref<Object> GetChildNamedGameObject(const Object& thisGameObject, std::string_view name, bool includeInactive);
/// The first T on the object or a descendant named `name`, in the same order.
template <class T>
Ref<T> GetChildComponentOnNamedGameObject(const Object& thisGameObject, std::string_view name, bool includeInactive) {
    Ref<T> found;
    thisGameObject.Walk(includeInactive ? Search::IncludeInactive : Search::ActiveOnly, [&](Object& object) {
        if (object.Name() == name) found = object.Get<T>();
        return static_cast<bool>(found);
    });
    return found;
}
/// The object itself or its first ancestor named `name`.
Ref<Object> GetParentNamedGameObject(const Object& thisGameObject, std::string_view name);
/// Switches off its flat collider, makes its flat body kinematic and moves it out of the way, to (0, -20, 0).
void DisableGameObjectForRemoval(Object& gameObject);
void SetLayerRecursive(Object& gameObject, std::string_view layerName);
void SetLayerRecursive(Object& gameObject, int layer);
/// Destroys each direct child, in order.
void DestroyChildren(const Object& root);
/// False, doing nothing, when there is no object.
bool SafeSetActive(const Ref<Object>& gameObject, bool value);

}  // namespace GameObjectHelper

namespace GameObjectExtensions {

/// Destroys the children from the last to the first and detaches them at once, so they leave the tree this frame.
void DestroyChildren(Object& gObj);
/// "/City/Car/Wheel".
std::string GetPath(const Object& current);
/// The object's components that are a T, in order; over its active descendants too for the InChildren forms.
template <class T>
std::vector<Ref<T>> GetInterfaces(const Object& gObj) {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : gObj.Components()) {
        if (T* match = dynamic_cast<T*>(component.Get())) found.emplace_back(match);
    }
    return found;
}
template <class T>
std::vector<Ref<T>> GetInterfacesInChildren(const Object& gObj) {
    return gObj.GetAllInChildren<T>(Search::ActiveOnly);
}
template <class T>
Ref<T> GetInterface(const Object& gObj) {
    const std::vector<Ref<T>> found = GetInterfaces<T>(gObj);
    return found.empty() ? nullptr : found.front();
}
template <class T>
Ref<T> GetInterfaceInChildren(const Object& gObj) {
    return gObj.GetInChildren<T>(Search::ActiveOnly);
}

}  // namespace GameObjectExtensions
}  // namespace kerbside
