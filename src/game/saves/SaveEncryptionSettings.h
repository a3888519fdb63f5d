#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gb::saves {

// The settings asset "Settings/SaveEncryptionSettings": what the save file's key is derived from.
// Every build of the product must keep the same pair, or it cannot read its players' saves.
struct SaveEncryptionSettings {
    static constexpr const char* kSettingsPath = "Settings/SaveEncryptionSettings";
    static constexpr std::size_t kPassphraseSize = 32;
    static constexpr std::size_t kSaltSize = 8;

    // Exactly 32 bytes of text.
    std::string passphrase;
    // 8 bytes written as 16 hexadecimal digits.
    std::string salt;

    template <class V>
    static void Reflect(V& v) {
        v("passphrase", &SaveEncryptionSettings::passphrase);
        v("salt", &SaveEncryptionSettings::salt);
    }

    // Why these settings cannot key a save, or empty when they can. Never quotes the values.
    std::string Problem() const;
    // The salt's bytes; only meaningful when Problem() is empty.
    std::vector<std::uint8_t> SaltBytes() const;
};

}  // namespace gb::saves
