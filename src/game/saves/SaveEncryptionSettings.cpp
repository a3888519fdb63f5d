/*
 * Checks the passphrase and salt that the save key is derived from, and decodes the salt's text
 * into bytes. Problem has to come back empty first, since the decoding makes no checks of its own.
 */
#include "game/saves/SaveEncryptionSettings.h"

#include <cctype>

namespace gb::saves {
namespace {

// Gives -1 for anything but a hexadecimal digit; 'B' is lowered to 'b' and gives 1 + 10 = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the unsigned cast.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

std::string SaveEncryptionSettings::Problem() const {
    if (passphrase.size() != kPassphraseSize)
        return "the passphrase must be " + std::to_string(kPassphraseSize) + " bytes long, not " +
               std::to_string(passphrase.size());
    if (salt.size() != kSaltSize * 2)
        return "the salt must be " + std::to_string(kSaltSize * 2) + " hexadecimal digits";
    for (char c : salt)
        if (HexValue(c) < 0) return "the salt must be " + std::to_string(kSaltSize * 2) + " hexadecimal digits";
    return {};
}

std::vector<std::uint8_t> SaveEncryptionSettings::SaltBytes() const {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < salt.size(); i += 2) {
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        bytes.push_back(static_cast<std::uint8_t>(HexValue(salt[i]) * 16 + HexValue(salt[i + 1])));
    }
    return bytes;
}

}  // namespace gb::saves
