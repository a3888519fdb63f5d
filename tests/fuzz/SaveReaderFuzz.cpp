// The save reader over any bytes: they read as a save or fail with the system's own error (the
// pipeline reports that as a corrupted save); nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "game/saves/DropOlderSavesConverter.h"
#include "game/saves/SaveComponentTypes.h"
#include "game/saves/SaveConverter.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SaveParser.h"
#include "game/wallet/WalletSave.h"

namespace {

using namespace gb;
using engine::crypto::Aes128Cbc;

constexpr const char* kPassphrase = "a passphrase of exactly 32 bytes";
const std::uint8_t kSalt[8] = {1, 2, 3, 4, 5, 6, 7, 8};

struct Reader {
    Reader() : packer(kPassphrase, kSalt) {
        engine::core::Log::SetConsoleEnabled(false);
        saves::SaveComponentTypes::Register<wallet::WalletSave>();
        converter.AddConverter(std::make_shared<saves::DropOlderSavesConverter>(8));
        const auto derived = engine::crypto::Pbkdf2::HmacSha1(kPassphrase, kSalt, 1000, Aes128Cbc::kKeySize);
        std::copy(derived.begin(), derived.end(), key.begin());
    }

    saves::SavePacker packer;
    saves::SaveConverter converter;
    saves::SaveParser parser;
    Aes128Cbc::Key key;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Reader reader;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Inputs with an odd first byte are taken as the plaintext of a properly encrypted file, so
    // that the document reader behind the cipher is reached; the others go in as they are.
    if (!bytes.empty() && (bytes[0] & 1)) {
        const Aes128Cbc::Iv iv{};
        bytes = std::string(iv.size(), '\0') + Aes128Cbc::Encrypt(reader.key, iv, std::string_view(bytes).substr(1));
    }
    try {
        auto document = reader.packer.Unpack(bytes);
        document = reader.converter.ConvertToLatest(std::move(*document));
        reader.parser.FromJson(document);
    } catch (const gb::Error&) {
        // Reported as a corrupted save.
    }
    return 0;
}
