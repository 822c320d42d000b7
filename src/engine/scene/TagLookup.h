#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace kerbside {

/// For a component that wants an object by its tag every frame (the main camera, mostly): remembers what the search
/// found, and searches the scenes again only once that object is gone, inactive or no longer tagged so. While it
/// still qualifies, another object given the same tag later is not looked for.
class TagLookup {
public:
    explicit TagLookup(std::string tag) : tag(std::move(tag)) {}

    Ref<Object> Get() {
        if (!found || !found->IsActive() || !found->HasTag(tag)) found = Object::FindWithTag(tag);
        return found;
    }

private:
    std::string tag;
    Ref<Object> found;
};

}  // namespace kerbside
