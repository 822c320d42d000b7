/*
 * Finds scene objects by name, up or down the tree, and switches, relayers, parks or destroys
 * them. The searches include the starting object itself and give an empty reference when nothing
 * matches.
 */
#include "game/gamestructure/objects/GameObjectHelper.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"

namespace kerbside {

Ref<Object> GameObjectHelper::GetChildNamedGameObject(const Object& thisGameObject, std::string_view name,
                                                      bool includeInactive) {
    // The walk stops at the first object for which the callback returns true.
    return thisGameObject.Walk(includeInactive ? Search::IncludeInactive : Search::ActiveOnly,
                               [&](Object& object) { return object.Name() == name; });
}

Ref<Object> GameObjectHelper::GetParentNamedGameObject(const Object& thisGameObject, std::string_view name) {
    // The cast is needed because Ref holds a non-const object. The loop ends above the root, where
    // Parent is empty.
    for (Ref<Object> at(const_cast<Object*>(&thisGameObject)); at; at = at->Parent()) {
        if (at->Name() == name) return at;
    }
    return nullptr;
}

// Either component may be missing. The object is not destroyed; that is left to the caller.
void GameObjectHelper::DisableGameObjectForRemoval(Object& gameObject) {
    if (Ref<Collider2D> collider = gameObject.Get<Collider2D>()) collider->SetEnabled(false);
    if (Ref<Rigidbody2D> body = gameObject.Get<Rigidbody2D>()) body->SetKinematic(true);
    gameObject.SetPosition({0, -20, 0});
}

void GameObjectHelper::SetLayerRecursive(Object& gameObject, std::string_view layerName) {
    // The name is looked up once, then the number is passed down the tree.
    SetLayerRecursive(gameObject, LayerNamed(layerName));
}

void GameObjectHelper::SetLayerRecursive(Object& gameObject, int layer) {
    gameObject.SetLayer(layer);
    for (const Ref<Object>& child : gameObject.Children()) SetLayerRecursive(*child, layer);
}

// Does not detach the children, unlike the GameObjectExtensions version.
void GameObjectHelper::DestroyChildren(const Object& root) {
    for (const Ref<Object>& child : root.Children()) child->Destroy();
}

bool GameObjectHelper::SafeSetActive(const Ref<Object>& gameObject, bool value) {
    if (!gameObject) return false;
    gameObject->SetActive(value);
    return true;
}

void GameObjectExtensions::DestroyChildren(Object& gObj) {
    // A copy, because detaching below changes the object's own list of children.
    const std::vector<Ref<Object>> children = gObj.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
    for (const Ref<Object>& child : children) {
        // Skips references that are already empty after the destroy pass.
        if (child) child->SetParent(nullptr);
    }
}

std::string GameObjectExtensions::GetPath(const Object& current) {
    std::string path;
    // Built from the leaf up by prepending: "/Wheel", "/Car/Wheel", "/City/Car/Wheel".
    for (Ref<Object> at(const_cast<Object*>(&current)); at; at = at->Parent()) path = "/" + at->Name() + path;
    return path;
}

}  // namespace kerbside
