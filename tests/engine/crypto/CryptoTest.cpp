// AES-128-CBC, PBKDF2-HMAC-SHA1 and the random source against published test vectors.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace gb::engine::crypto::test {
namespace {

// Reads two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. An odd last digit is
// ignored, and an empty text gives no bytes. std::stoi throws when a pair doesn't start with a hex
// digit.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Writes the high half of a byte first and keeps leading zeros: 0x0c becomes "0c". The digits are
// lower case because the result is compared as text with the lower-case keys in the PBKDF2 table.
std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (auto b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The text must give at least as many bytes as the array holds, because the loop runs over the
// array and doesn't check the text: 32 digits for 16 bytes.
template <class Array>
Array ArrayFromHex(std::string_view hex) {
    Array array{};
    const std::string bytes = FromHex(hex);
    for (std::size_t i = 0; i < array.size(); ++i) array[i] = static_cast<std::uint8_t>(bytes[i]);
    return array;
}

// Shared by all the AES tests, so a test that needs another key changes a copy.
const auto kNistKey = ArrayFromHex<Aes128Cbc::Key>("2b7e151628aed2a6abf7158809cf4f3c");
const auto kNistIv = ArrayFromHex<Aes128Cbc::Iv>("000102030405060708090a0b0c0d0e0f");

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt): four blocks of plaintext and their ciphertext.
TEST(Aes128CbcTest, MatchesTheNistCbcVectorAndAppendsAFullPaddingBlock) {
    const std::string plaintext = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = FromHex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

    const std::string ciphertext = Aes128Cbc::Encrypt(kNistKey, kNistIv, plaintext);

    ASSERT_EQ(ciphertext.size(), 80u);  // whole blocks: PKCS#7 adds one block of 16 x 0x10
    // The published ciphertext ends after 64 bytes. The fifth block is padding, checked through
    // the total size above and through the decryption below, which has to strip it again.
    EXPECT_EQ(ciphertext.substr(0, 64), expected);
    EXPECT_EQ(Aes128Cbc::Decrypt(kNistKey, kNistIv, ciphertext), plaintext);
}

TEST(Aes128CbcTest, RoundTripsEveryLengthAroundTheBlockSize) {
    // The lengths sit just below, on and just above one and two blocks, with the empty text and a
    // long one at the ends.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        std::string plaintext(length, '\0');
        // The bytes run 3, 10, 17 and so on, and repeat only after 256, so swapped or lost blocks
        // would show. In the 1000-byte text, index 219 gives 1536, a zero byte, so a text cut at
        // its first zero would fail too.
        for (std::size_t i = 0; i < length; ++i) plaintext[i] = static_cast<char>(i * 7 + 3);

        const std::string ciphertext = Aes128Cbc::Encrypt(kNistKey, kNistIv, plaintext);

        // Padding adds between 1 and 16 bytes: 15 becomes 16, 16 becomes 32 and 1000 becomes 1008.
        EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128Cbc::Decrypt(kNistKey, kNistIv, ciphertext), plaintext) << length;
    }
}

TEST(Aes128CbcTest, RefusesCiphertextThatCannotBeRight) {
    // 30 characters make two blocks, 32 bytes, so the 20-byte piece used below is one whole block
    // and 4 bytes over.
    const std::string good = Aes128Cbc::Encrypt(kNistKey, kNistIv, "a save document of some length");
    auto wrongKey = kNistKey;
    // One changed key bit scrambles the decrypted padding. A random last block can still end in
    // valid padding about once in 256 times, so the key, IV and text are fixed to give the same
    // result on each run. Check this case again if one of them changes.
    wrongKey[0] ^= 1;
    std::string damagedPadding = good;
    damagedPadding.back() ^= 0x55;  // the last block decrypts to noise

    struct Case {
        const char* name;
        Aes128Cbc::Key key;
        std::string ciphertext;
    };
    for (const auto& c : {Case{"empty", kNistKey, ""}, Case{"not whole blocks", kNistKey, good.substr(0, 20)},
                          Case{"wrong key", wrongKey, good}, Case{"damaged last block", kNistKey, damagedPadding}}) {
        EXPECT_THROW(Aes128Cbc::Decrypt(c.key, kNistIv, c.ciphertext), CryptoError) << c.name;
    }
    // A failure leaves nothing behind that breaks the next call on this thread.
    EXPECT_EQ(Aes128Cbc::Decrypt(kNistKey, kNistIv, good), "a save document of some length");
}

// RFC 6070: PBKDF2-HMAC-SHA1 test vectors.
TEST(Pbkdf2Test, MatchesTheRfc6070Vectors) {
    // Passphrase and salt are strings with a length of their own, because the last vector has zero
    // bytes inside both.
    struct Case {
        std::string passphrase;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    // A SHA-1 result has 20 bytes, so the 25-byte key needs a second block cut to 5 bytes, and the
    // 16-byte key is a shortened first block. The explicit lengths 9 and 5 keep the text after the
    // zero byte, where a plain literal would end.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> salt(c.salt.begin(), c.salt.end());
        EXPECT_EQ(ToHex(Pbkdf2::HmacSha1(c.passphrase, salt, c.iterations, c.length)), c.key) << c.iterations;
    }
}

// Each call has a single bad value beside good ones, so the error can have only one cause.
TEST(Pbkdf2Test, RefusesAnIterationCountOrLengthThatMakesNoKey) {
    const std::vector<std::uint8_t> salt = {1, 2, 3};
    EXPECT_THROW(Pbkdf2::HmacSha1("pass", salt, 0, 16), CryptoError);
    EXPECT_THROW(Pbkdf2::HmacSha1("pass", salt, -5, 16), CryptoError);
    EXPECT_THROW(Pbkdf2::HmacSha1("pass", salt, 1000, 0), CryptoError);
}

TEST(SecureRandomTest, FillsEveryByteWithFreshValues) {
    // Both buffers start out equal, so a Fill that wrote nothing would fail the first check, and
    // so would one that repeated its output.
    std::vector<std::uint8_t> first(64, 0), second(64, 0);
    SecureRandom::Fill(first);
    SecureRandom::Fill(second);
    EXPECT_NE(first, second);
    // 64 zero bytes from a working generator would be a 2^-512 event.
    EXPECT_NE(first, std::vector<std::uint8_t>(64, 0));
}

}  // namespace
}  // namespace gb::engine::crypto::test
