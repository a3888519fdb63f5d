#pragma once
#include <cstdint>
#include <span>

namespace gb::engine::crypto {

// Unpredictable bytes from the operating system's cryptographic generator, for keys and
// IVs; never the game's seeded generator, which is reproducible by design.
class SecureRandom {
public:
    // Thread-safe. Throws CryptoError when the generator cannot deliver.
    static void Fill(std::span<std::uint8_t> bytes);
};

}  // namespace gb::engine::crypto
