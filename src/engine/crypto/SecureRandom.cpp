/*
 * Fills a buffer with random bytes from OpenSSL, throwing if any request fails.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <limits>

#include "engine/crypto/CryptoError.h"

namespace gb::engine::crypto {

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    // RAND_bytes takes its count as an int, so larger spans are filled in several calls; an empty
    // span makes none.
    constexpr auto kChunk = static_cast<std::size_t>(std::numeric_limits<int>::max());
    for (std::size_t offset = 0; offset < bytes.size();) {
        const std::size_t count = std::min(kChunk, bytes.size() - offset);
        if (RAND_bytes(bytes.data() + offset, static_cast<int>(count)) != 1) {
            ERR_clear_error();
            throw CryptoError("The system's random generator failed");
        }
        offset += count;
    }
}

}  // namespace gb::engine::crypto
