#pragma once

#include "engine/scene/Asset.h"

namespace kerbside {

struct TypeInfo;

/// A value of any registered subtype of Base, which derives from Referable. In a scene file:
/// `{type: Subtype, field: ...}`. Instantiating an object gives the copy a value of its own.
template <class Base>
class Polymorphic : public Asset<Base> {
public:
    Polymorphic() = default;
    Polymorphic(std::shared_ptr<Base> value, const TypeInfo& type) : Asset<Base>(std::move(value)), type(&type) {}

    const TypeInfo& Info() const { return *type; }

private:
    const TypeInfo* type = nullptr;
};

}  // namespace kerbside
