/*
 * Keeps the object tree and the state of its components in step. Creating, copying and moving an
 * object first change the tree through Adopt and Detach, then call RefreshTree, which takes scene
 * and active state from the parent, passes them down and refreshes the components affected. Each
 * tree hangs from a hidden holder without a parent; Parent hides it, but moving and ordering
 * siblings rely on it. Code that changes the component list must also clear the cache of found
 * components.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

Stage& TheStage() { return Engine::Current().GetStage(); }

// Without a parent, the object goes under the active scene's holder, which makes it a top-level
// object.
Object& OrActiveScene(Ref<Object> parent) { return parent ? *parent : *TheStage().Active().holder; }

}  // namespace

// The pose properties are the local ones, under shorter names. ObjectBuilder tries these names
// before it takes a key for a component type.
void Object::Describe(Type<Object>& type) {
    type.Property("name", &Object::Name, &Object::SetName)
        .Property("active", &Object::IsActiveSelf, &Object::SetActive)
        .Property("tag", &Object::Tag, &Object::SetTag)
        .Property("layer", &Object::Layer, &Object::SetLayer)
        .Property("position", &Object::LocalPosition, &Object::SetLocalPosition)
        .Property("rotation", &Object::LocalEuler, &Object::SetLocalEuler)
        .Property("scale", &Object::LocalScale, &Object::SetLocalScale)
        .Method("SetActive", &Object::SetActive);
}

const TypeInfo& Object::Info() const { return TypeOf<Object>(); }
std::string Object::Whereabouts() const { return Path(); }

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // One at a time, so that a destructor that looks around never meets a half-cleared list.
    while (!children.empty()) children.back()->Detach();
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
        // Runs before `last` dies at the end of this block, so a search made from the component's
        // destructor cannot get the dying component from the cache.
        ForgetFound();
    }
}

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& object = OrActiveScene(parent).Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.RefreshTree();
    return object;
}

Object& Object::Instantiate(Ref<Object> parent) const {
    Object& copy = OrActiveScene(parent).Adopt(ObjectBuilder::Copy(*this));
    copy.RefreshTree();
    return copy;
}

Object& Object::Instantiate(Vec3 position, Quat rotation, Ref<Object> parent) const {
    Object& copy = OrActiveScene(parent).Adopt(ObjectBuilder::Copy(*this));
    // The world pose needs the parent to be in place, and must be set before RefreshTree runs the
    // hooks that may read it.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshTree();
    return copy;
}

void Object::Destroy(float afterSeconds) {
    if (afterSeconds <= 0) return TheStage().RequestDestroy(*this);
    // The delayed call comes back here without a delay, so both ways end in RequestDestroy.
    TheStage().scheduler.Delay(*this, "Destroy", afterSeconds, std::nullopt, [this] { Destroy(); });
}

void Object::MakePersistent() {
    Scene& persistent = TheStage().Persistent();
    // Does nothing for a template, which has no scene, or for an object that is already
    // persistent.
    if (scene && scene != &persistent) Root().MoveUnder(*persistent.holder, false);
}

void Object::SetLayer(int value) {
    // LayerMask shifts a 32-bit value by this number, so it must stay within 0 to 31.
    if (value < 0 || value >= LayerCount) throw ContentError("there is no layer " + std::to_string(value));
    layer = value;
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }
std::string Object::SceneName() const { return scene ? scene->name : ""; }

void Object::SetActive(bool activate) {
    // Under an inactive parent only the own flag changes: Inherit finds the effective state as it
    // was and stops.
    if (std::exchange(activeSelf, activate) != activate) RefreshTree();
}

void Object::RefreshTree() {
    // All flags change before any hook runs, so each hook sees the finished state.
    std::vector<Ref<Component>> affected;
    Inherit(affected);
    for (const Ref<Component>& component : affected) component->Refresh();
}

// Gathers components, parents before children, without running hooks. If an active object is
// switched off, its components are gathered and its active children follow, while a child that was
// already inactive ends the descent on its branch. A holder has no parent, so its own state is
// taken as given.
void Object::Inherit(std::vector<Ref<Component>>& affected) {
    if (parent) {
        const bool sceneChanged = std::exchange(scene, parent->scene) != parent->scene;
        const bool nowActive = activeSelf && parent->active;
        const bool activeChanged = std::exchange(active, nowActive) != nowActive;
        // A child's state follows from its parent's, so nothing below can have changed either.
        if (!sceneChanged && !activeChanged) return;
        for (size_t i = 0; activeChanged && i < components.size(); ++i) affected.emplace_back(*components[i]);
    }
    for (const auto& child : children) child->Inherit(affected);
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    // Checked before anything moves, because a cycle would cut the whole subtree off from its
    // scene.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    MoveUnder(newParent ? *newParent : *Root().parent, keepWorldPose);
}

void Object::MoveUnder(Object& holder, bool keepWorldPose) {
    // Staying under the same holder is skipped, which also keeps the place among the siblings.
    if (&holder != parent) holder.Adopt(Detach(), keepWorldPose).RefreshTree();
}

Object& Object::Adopt(std::unique_ptr<Object> child, bool keepWorldPose) {
    child->parent = this;
    child->SetParentSpace(this, keepWorldPose);
    return *children.emplace_back(std::move(child));
}

// Hands over ownership but leaves `parent` set, which SetSiblingIndex needs to put the object
// back. Must not be called on a holder, which has no parent. The search starts at the back, so the
// destructor finds its last child at once.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    // base() lies one past the element a reverse iterator refers to: for the child at index 1,
    // place.base() is index 2 and the next one's base is index 1.
    siblings.erase(std::next(place).base());
    return self;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The count no longer includes this object: among four siblings it is 3, so an index of 9 is
    // clamped to 3, the end.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::MarkChildrenMoved() {
    for (const auto& child : children) child->MarkMoved();
}

// Runs no hooks, which lets ObjectBuilder attach components to dormant objects; Add refreshes the
// component afterwards. Owner and type are set only after construction, so a component's
// constructor cannot use them.
Component& Object::Attach(const TypeInfo& type) {
    std::unique_ptr<Referable> made = type.create ? type.create() : nullptr;
    if (!dynamic_cast<Component*>(made.get())) throw ContentError(type.name + " is not a component");
    Component& component = *components.emplace_back(static_cast<Component*>(made.release()));
    ForgetFound();
    component.owner = this;
    component.info = &type;
    return component;
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

bool Object::SendMessage(std::string_view method, const Node& argument) {
    bool received = false;
    for (const Ref<Component>& component : Components()) {
        if (!component->Info().FindMethod(method)) continue;
        // Set before the call, so a method that fails still counts as having received the message.
        received = true;
        RunGuarded(component, method, [&] { component->CallMethod(method, argument); });
    }
    return received;
}

bool Object::SendMessage(std::string_view method, Ref<Object> argument) {
    bool received = false;
    for (const Ref<Component>& component : Components()) {
        const MethodInfo* found = component->Info().FindMethod(method);
        // A method without a parameter is called too, but one that takes another type is passed
        // over and does not count as a receiver.
        if (!found || (found->parameter && *found->parameter != typeid(argument))) continue;
        received = true;
        RunGuarded(component, method, [&] { found->Call(*component, &argument); });
    }
    return received;
}

}  // namespace kerbside
