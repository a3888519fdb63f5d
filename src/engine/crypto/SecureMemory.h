#pragma once
#include <cstdint>
#include <span>

namespace gb::engine::crypto {

// Key material that must not linger in memory once it is no longer needed.
class SecureMemory {
public:
    // Overwrites the bytes with zeros in a way the compiler may not optimise away.
    static void Wipe(std::span<std::uint8_t> bytes);
};

}  // namespace gb::engine::crypto
