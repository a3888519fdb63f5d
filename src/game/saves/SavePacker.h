#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Aes128Cbc.h"
#include "game/saves/ISavePacker.h"

namespace gb::saves {

struct SaveEncryptionSettings;

// The save file's bytes: a fresh random 16-byte IV, then AES-128-CBC (PKCS#7) over the BSON of
// the document, with a key derived once, here, by PBKDF2-HMAC-SHA1 (1000 rounds). Reading also
// takes a plain JSON document written as UTF-16 text. Thread-safe once constructed.
class SavePacker : public ISavePacker {
public:
    static constexpr int kKeyDerivationIterations = 1000;

    SavePacker(std::string_view passphrase, std::span<const std::uint8_t> salt);
    // Settings that cannot key a save give a packer that refuses to read or write, saying why; the
    // saves module reports the same problem at start-up.
    explicit SavePacker(const SaveEncryptionSettings& settings);
    ~SavePacker() override;
    SavePacker(const SavePacker&) = delete;
    SavePacker& operator=(const SavePacker&) = delete;

    std::optional<SaveDocument> Unpack(const std::optional<std::string>& bytes) const override;
    std::string Pack(const SaveDocument& document) const override;

private:
    void RequireKey() const;

    std::optional<engine::crypto::Aes128Cbc::Key> key_;
    std::string problem_;
};

}  // namespace gb::saves
