#pragma once

#include <cstdint>
#include <string_view>

namespace kerbside {

inline constexpr int LayerCount = 32;

/// The layer's place in the list "layers" of the resources. Throws ContentError for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers. In a scene file: `all`, a list of names or numbers, or `{except: [...]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace kerbside
