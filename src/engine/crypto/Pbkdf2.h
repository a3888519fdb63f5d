#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gb::engine::crypto {

// Password-based key derivation (PBKDF2, RFC 2898) with HMAC-SHA1.
class Pbkdf2 {
public:
    // `length` bytes of key from the passphrase's bytes and the salt. Throws CryptoError
    // for a non-positive iteration count or an empty length.
    static std::vector<std::uint8_t> HmacSha1(std::string_view passphrase, std::span<const std::uint8_t> salt,
                                              int iterations, std::size_t length);
};

}  // namespace gb::engine::crypto
