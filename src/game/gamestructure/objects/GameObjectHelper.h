#pragma once

#include <string_view>
#include <type_traits>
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
/// The object's components that are a T, in order; over its active descendants too for the InChildren forms. T must
/// be an interface, such as a pointer handler; interfaces cannot be held in a Ref, so these are plain pointers, valid
/// until the components go.
template <class T>
std::vector<T*> GetInterfaces(const Object& gObj) {
    static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
    std::vector<T*> found;
    gObj.ForEach<T>([&](T& match) { found.push_back(&match); });
    return found;
}
template <class T>
std::vector<T*> GetInterfacesInChildren(const Object& gObj) {
    static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
    std::vector<T*> found;
    gObj.Walk(Search::ActiveOnly, [&](Object& object) {
        object.ForEach<T>([&](T& match) { found.push_back(&match); });
        return false;
    });
    return found;
}
template <class T>
T* GetInterface(const Object& gObj) {
    const std::vector<T*> found = GetInterfaces<T>(gObj);
    return found.empty() ? nullptr : found.front();
}
template <class T>
T* GetInterfaceInChildren(const Object& gObj) {
    const std::vector<T*> found = GetInterfacesInChildren<T>(gObj);
    return found.empty() ? nullptr : found.front();
}

}  // namespace GameObjectExtensions
}  // namespace kerbside
