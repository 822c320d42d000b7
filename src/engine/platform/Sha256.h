#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kerbside {

/// The SHA-256 digest, fed in pieces, so that a large file need not be in memory at once.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    /// Lower-case hexadecimal, 64 digits. Ends the digest.
    std::string Hex();

    static std::string Of(std::string_view bytes) {
        Sha256 digest;
        digest.Add(bytes);
        return digest.Hex();
    }

private:
    void Mix(const uint8_t* block);

    std::array<uint32_t, 8> state;
    std::array<uint8_t, 64> block{};
    size_t filled = 0;   ///< bytes waiting in `block`
    uint64_t total = 0;  ///< bytes added
};

}  // namespace kerbside
