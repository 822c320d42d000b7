#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Errors.h"

namespace kerbside {

/// Shared ownership of a mesh, picture, sound or data asset. Dereferencing an empty one throws, as a Ref does.
/// In a scene file it is a resource path or, for a described type, the fields themselves.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> shared) : shared(std::move(shared)) {}

    template <class... Args>
    static Asset Make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    T* Get() const { return shared.get(); }
    const std::shared_ptr<T>& Shared() const { return shared; }
    explicit operator bool() const { return shared != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!shared) ThrowNullReference();
        return shared.get();
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> shared;
};

}  // namespace kerbside
