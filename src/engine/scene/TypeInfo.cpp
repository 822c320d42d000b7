/*
 * Reads, writes, copies and calls the described members of an instance known only by its address.
 * Fields are worked on in place, while a property goes through a temporary value: its getter fills
 * it, the type's operation acts on it, and its setter stores it back if it was to change. Inherit
 * wraps a base's members so that they work from a derived instance's address.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/scene/Component.h"

namespace kerbside {
namespace {

// A property's value lives only until the action returns, so the action must not keep the address.
template <class Action>
auto View(const FieldInfo& field, const void* self, Action&& action) {
    if (field.locate) return action(field.locate(const_cast<void*>(self)));
    const std::shared_ptr<void> value = field.ops->create();
    field.get(self, value.get());
    return action(value.get());
}

// The getter runs first, so an action that sets only part of the value leaves the rest as it was.
// If the action throws, the setter is not called.
template <class Action>
void Change(const FieldInfo& field, void* self, Action&& action) {
    if (field.locate) return action(field.locate(self));
    const std::shared_ptr<void> value = field.ops->create();
    field.get(self, value.get());
    action(value.get());
    field.set(self, value.get());
}

/// A later description hides an earlier one of the same name.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

// The wrappers hold `base` by reference, so it must stay in place as long as the result is used.
// `toBase` runs first because the base part may lie at another address within the instance.
FieldInfo Rebased(const FieldInfo& base, void* (*toBase)(void*)) {
    FieldInfo field = base;
    if (base.locate) {
        field.locate = [&base, toBase](void* self) { return base.locate(toBase(self)); };
    } else {
        field.get = [&base, toBase](const void* self, void* value) {
            base.get(toBase(const_cast<void*>(self)), value);
        };
        field.set = [&base, toBase](void* self, const void* value) { base.set(toBase(self), value); };
    }
    return field;
}

}  // namespace

void FieldInfo::Read(void* self, const Node& node, const ReadContext& context) const {
    Change(*this, self, [&](void* value) { ops->read(value, node, context); });
}

Node FieldInfo::Write(const void* self) const { return View(*this, self, ops->write); }

void FieldInfo::Copy(void* to, const void* from, const Remap& remap) const {
    View(*this, from,
         [&](const void* source) { Change(*this, to, [&](void* value) { ops->copy(value, source, remap); }); });
}

// Only for a field where IsNumeric() holds, as `toNumbers` is null otherwise.
Vec4 FieldInfo::Numbers(const void* self) const { return View(*this, self, ops->toNumbers); }

void FieldInfo::SetNumbers(void* self, Vec4 numbers) const {
    Change(*this, self, [&](void* value) { ops->fromNumbers(value, numbers); });
}

std::shared_ptr<void> MethodInfo::ReadArgument(const Node& node, const ReadContext& context) const {
    if (!parameter && node.IsNull()) return nullptr;
    if (!parameter) throw ContentError(name + " takes no argument");
    if (!parameterOps || node.IsNull()) throw ContentError(name + " needs a " + TypeName(*parameter));
    std::shared_ptr<void> argument = parameterOps->create();
    parameterOps->read(argument.get(), node, context);
    return argument;
}

void MethodInfo::Call(Entity& target, const void* argument) const {
    Task task = invoke(target.Address(), argument);
    // A method that returns no Task has already run by now and gives an empty one. Only a task not
    // yet ready is started, and then the target must be a Component, or the cast throws
    // std::bad_cast.
    if (!task.await_ready()) dynamic_cast<Component&>(target).Start(std::move(task));
}

bool TypeInfo::Is(std::string_view typeName) const {
    return name == typeName || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->Is(typeName); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindLast(fields, fieldName); }
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindLast(methods, methodName); }

const FieldInfo& TypeInfo::Field(std::string_view fieldName) const {
    if (const FieldInfo* field = FindField(fieldName)) return *field;
    throw ContentError(name + " has no field " + std::string(fieldName));
}

const MethodInfo& TypeInfo::Method(std::string_view methodName) const {
    if (const MethodInfo* method = FindMethod(methodName)) return *method;
    throw ContentError(name + " has no method " + std::string(methodName));
}

void TypeInfo::Read(void* self, const Node& node, const ReadContext& context) const {
    for (const Node::Member& member : node.Members()) {
        const FieldInfo& field = Field(member.key);
        if (!member.value.IsNull()) Within(member.key, [&] { field.Read(self, member.value, context); });
    }
    // A required field given as null counts as missing, whatever its default.
    for (const FieldInfo& field : fields) {
        if (field.required && node[field.name].IsNull()) throw ContentError(field.name + " is required");
    }
    for (const auto& step : afterRead) step(self);
}

Node TypeInfo::Write(const void* self) const {
    Node node = Node::Map();
    for (const FieldInfo& field : fields) node.Set(field.name, field.Write(self));
    return node;
}

void TypeInfo::Copy(void* to, const void* from, const Remap& remap) const {
    for (const FieldInfo& field : fields) field.Copy(to, from, remap);
}

void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void*)) {
    // Looking the field up again by name matters when the base describes it twice: the first round
    // adds the later description, and the second finds the name present and skips it.
    for (const FieldInfo& field : base.fields) {
        if (!derived.FindField(field.name)) derived.fields.push_back(Rebased(base.Field(field.name), toBase));
    }
    for (const MethodInfo& each : base.methods) {
        if (derived.FindMethod(each.name)) continue;
        const MethodInfo& method = base.Method(each.name);
        derived.methods.emplace_back(method).invoke = [&method, toBase](void* self, const void* argument) {
            return method.invoke(toBase(self), argument);
        };
    }
    // Steps have no names, so the derived type's own steps hide none of them.
    for (const auto& step : base.afterRead)
        derived.afterRead.push_back([&step, toBase](void* self) { step(toBase(self)); });
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search runs back from the first '<', so scopes inside template arguments stay:
    // kerbside::Box<kerbside::Item> gives Box<kerbside::Item>. Without a '<' it covers the whole
    // name.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace kerbside
