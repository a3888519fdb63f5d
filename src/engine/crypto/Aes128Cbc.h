#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gb::engine::crypto {

// AES with a 128-bit key in CBC mode with PKCS#7 padding. Stateless and thread-safe:
// every call builds its own cipher context.
class Aes128Cbc {
public:
    static constexpr std::size_t kKeySize = 16;
    static constexpr std::size_t kBlockSize = 16;
    using Key = std::array<std::uint8_t, kKeySize>;
    using Iv = std::array<std::uint8_t, kBlockSize>;

    // The ciphertext: the padded plaintext, a whole number of blocks (at least one).
    static std::string Encrypt(const Key& key, const Iv& iv, std::string_view plaintext);
    // Throws CryptoError when the ciphertext is not a whole number of blocks or its
    // padding is wrong, which is what a wrong key or damaged bytes usually give.
    static std::string Decrypt(const Key& key, const Iv& iv, std::string_view ciphertext);
};

}  // namespace gb::engine::crypto
