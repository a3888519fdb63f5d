/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public methods go
 * through Run, which sets up a context, feeds it the input in one update and lets the final step
 * handle the padding. Failures surface as CryptoError, and the context is freed on every path.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/crypto/CryptoError.h"

namespace gb::engine::crypto {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The library keeps its errors in a per-thread queue; drained here so that a failure
// never leaks into the next, unrelated call on this thread.
[[noreturn]] void Fail(const char* what) {
    ERR_clear_error();
    throw CryptoError(what);
}

std::string Run(bool encrypt, const Aes128Cbc::Key& key, const Aes128Cbc::Iv& iv, std::string_view input) {
    // OpenSSL counts lengths in int, so the input plus one block of padding must fit in one.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - Aes128Cbc::kBlockSize)
        Fail("AES input is too large");
    Context context(EVP_CIPHER_CTX_new());
    if (!context) Fail("Cannot create an AES context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        Fail("Cannot set up AES-128-CBC");
    // One spare block is enough: 20 bytes encrypt to 16 from the update and 16 from the final
    // step, 32 in a 36-byte buffer, which the resize then trims.
    std::string output(input.size() + Aes128Cbc::kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        Fail(encrypt ? "AES encryption failed" : "Cannot decrypt: wrong key or damaged data (bad padding)");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::string Aes128Cbc::Encrypt(const Key& key, const Iv& iv, std::string_view plaintext) {
    return Run(true, key, iv, plaintext);
}

std::string Aes128Cbc::Decrypt(const Key& key, const Iv& iv, std::string_view ciphertext) {
    // Padding always adds at least one byte, so even an empty plaintext encrypts to 16 bytes and
    // an empty ciphertext cannot be valid.
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0)
        throw CryptoError("Cannot decrypt: the data is not a whole number of AES blocks");
    return Run(false, key, iv, ciphertext);
}

}  // namespace gb::engine::crypto
