/*
 * Passes the caller's span to OpenSSL, which overwrites it in place.
 */
#include "engine/crypto/SecureMemory.h"

#include <openssl/crypto.h>

namespace gb::engine::crypto {

void SecureMemory::Wipe(std::span<std::uint8_t> bytes) {
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace gb::engine::crypto
