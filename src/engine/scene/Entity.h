#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace kerbside {

struct TypeInfo;
template <class T>
class Type;
/// Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

/// An object or a component: something whose described fields and methods can be reached by name.
class Entity : public Referable {
public:
    virtual const TypeInfo& Info() const = 0;
    /// The address that Info()'s fields and methods take.
    void* Address() { return dynamic_cast<void*>(this); }
    const void* Address() const { return dynamic_cast<const void*>(this); }

    // Each throws ContentError for an unknown name or an unsuitable value.
    Node GetField(std::string_view name) const;
    void SetField(std::string_view name, const Node& value);
    void CallMethod(std::string_view name, const Node& argument = {});
};

}  // namespace kerbside
