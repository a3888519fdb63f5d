/*
 * Turns a save document into encrypted bytes and back. Construction settles either the key or the
 * reason there is none, and Pack and Unpack go through RequireKey before they use it. With a key
 * present, Unpack tries the encrypted form first and then reads the same bytes as UTF-16 JSON
 * text.
 */
#include "game/saves/SavePacker.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureMemory.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/serial/Json.h"
#include "engine/serial/Utf16.h"
#include "game/saves/SaveEncryptionSettings.h"

namespace gb::saves {
namespace {

using engine::crypto::Aes128Cbc;

Aes128Cbc::Key DeriveKey(std::string_view passphrase, std::span<const std::uint8_t> salt) {
    auto derived =
        engine::crypto::Pbkdf2::HmacSha1(passphrase, salt, SavePacker::kKeyDerivationIterations, Aes128Cbc::kKeySize);
    Aes128Cbc::Key key;
    std::copy(derived.begin(), derived.end(), key.begin());
    // Freeing memory does not clear it, so the working copy of the key is wiped before it is
    // released.
    engine::crypto::SecureMemory::Wipe(derived);
    return key;
}

}  // namespace

SavePacker::SavePacker(std::string_view passphrase, std::span<const std::uint8_t> salt)
    : key_(DeriveKey(passphrase, salt)) {}

SavePacker::SavePacker(const SaveEncryptionSettings& settings) : problem_(settings.Problem()) {
    // The salt is decoded only once the settings have passed their check; otherwise key_ stays
    // empty and problem_ keeps the reason for RequireKey to quote.
    if (problem_.empty()) key_ = DeriveKey(settings.passphrase, settings.SaltBytes());
}

SavePacker::~SavePacker() {
    if (key_) engine::crypto::SecureMemory::Wipe(*key_);
}

void SavePacker::RequireKey() const {
    if (!key_) throw InvalidOperationError("Save encryption settings are invalid: " + problem_);
}

std::string SavePacker::Pack(const SaveDocument& document) const {
    RequireKey();
    Aes128Cbc::Iv iv;
    // A new IV per call makes equal documents encrypt to different bytes. It goes in front
    // unencrypted, because Unpack needs it before it can decrypt.
    engine::crypto::SecureRandom::Fill(iv);
    const std::string plaintext = engine::serial::Bson::Write(document.members);
    return std::string(reinterpret_cast<const char*>(iv.data()), iv.size()) + Aes128Cbc::Encrypt(*key_, iv, plaintext);
}

std::optional<SaveDocument> SavePacker::Unpack(const std::optional<std::string>& bytes) const {
    // Absent bytes mean there is nothing to unpack, which is answered before the key is required.
    if (!bytes) return std::nullopt;
    RequireKey();
    std::string notEncrypted;
    try {
        // Without this check copy_n would read past the end of a short input: 10 bytes cannot fill
        // a 16-byte IV.
        if (bytes->size() < Aes128Cbc::kBlockSize) throw FormatError("Save is shorter than its IV");
        Aes128Cbc::Iv iv;
        std::copy_n(bytes->begin(), iv.size(), iv.begin());
        const std::string plaintext = Aes128Cbc::Decrypt(*key_, iv, std::string_view(*bytes).substr(iv.size()));
        return SaveDocument{engine::serial::Bson::Read(plaintext)};
    } catch (const Error& error) {
        engine::core::Log::Warning("Can not decrypt save. May be, raw data is a text string");
        // The error object ends with this handler, so its text is copied for the message thrown if
        // the second reading fails too.
        notEncrypted = error.what();
    }
    try {
        // Starts from the first byte again, as a text save has no IV in front.
        return SaveDocument::FromJsonText(engine::serial::Utf16::DecodeLittleEndian(*bytes));
    } catch (const FormatError& error) {
        // Both reasons: a damaged encrypted save is told apart from a broken text one.
        throw FormatError("Save is neither an encrypted document (" + notEncrypted + ") nor JSON text (" +
                          error.what() + ")");
    }
}

}  // namespace gb::saves
