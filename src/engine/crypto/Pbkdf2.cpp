/*
 * Derives key bytes from a passphrase with OpenSSL's PBKDF2, checking the arguments first and
 * reporting failures as CryptoError.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>

#include "engine/crypto/CryptoError.h"

namespace gb::engine::crypto {

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::string_view passphrase, std::span<const std::uint8_t> salt,
                                           int iterations, std::size_t length) {
    constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (iterations <= 0) throw CryptoError("PBKDF2 needs a positive iteration count");
    // The sizes are cast to int below, so larger ones must stop here. An empty passphrase or salt
    // passes this check.
    if (length == 0 || length > kIntMax || passphrase.size() > kIntMax || salt.size() > kIntMax)
        throw CryptoError("PBKDF2 input or key length is out of range");
    std::vector<std::uint8_t> key(length);
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1) {
        // Empties this thread's OpenSSL error queue so a later call does not find this failure
        // there.
        ERR_clear_error();
        throw CryptoError("PBKDF2 key derivation failed");
    }
    return key;
}

}  // namespace gb::engine::crypto
