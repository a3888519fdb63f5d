// The saves module's set-up checks, over assets folders that ship different settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/saves/SavesInstaller.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace gb::saves::test {
namespace {

using Lines = std::vector<std::string>;

const char* kMissingAsset =
    "Please, add SerializationVersion asset to Resources/Settings via Create menu (Corvane/Saves/Serialization "
    "Version)";
const char* kBelowMinimum = "Current serialization version is less than minimum";
const char* kNotPositive =
    "Serialization version is less than or equal to 0. Please make sure version is positive number";
// Well formed, with a 32-character passphrase and a 16-digit salt, so rows that use it can only
// report version errors.
const char* kGoodKey = R"({"passphrase": "0123456789abcdef0123456789abcdef", "salt": "0011223344556677"})";

// Builds an assets folder from the given JSON texts, starts an engine on it and returns what
// Verify reports. A null text leaves that asset out, and a result without errors becomes an empty
// list, so a good row can expect {}.
Lines ErrorsWith(const char* versions, const char* encryption) {
    gb::test::TempDir assets;
    // An ofstream does not create folders: without this the writes would fail silently and each
    // row would look like one with no assets.
    std::filesystem::create_directories(assets / "Settings");
    if (versions) std::ofstream(assets / "Settings/SerializationVersion.json") << versions;
    if (encryption) std::ofstream(assets / "Settings/SaveEncryptionSettings.json") << encryption;
    // Started after the files are written, and declared after the folder so that it is destroyed
    // before the folder is.
    gb::test::HeadlessEngine host(assets.path());
    auto result = SavesInstaller().Verify();
    return result.Errors.value_or(Lines{});
}

TEST(SavesInstallerTest, ReportsEachSetUpErrorOfTheVersionsAndTheKey) {
    struct Case {
        const char* name;
        const char* versions;
        const char* encryption;
        // Compared as a whole list, so the wording, the number and the order of the errors all
        // count.
        Lines errors;
    };
    // Apart from "both wrong", a failing row breaks one rule: 3 under 5 is below the minimum
    // though both are positive, and a minimum of 0 is not positive though 3 is above it. In "both
    // wrong", -1 is under 2 and also not positive, so both messages come, the minimum's first.
    const Case cases[] = {
        {"shipped as intended", R"({"currentVersion": 8, "minimumVersion": 8})", kGoodKey, {}},
        {"no version asset", nullptr, kGoodKey, {kMissingAsset}},
        {"current below minimum", R"({"currentVersion": 3, "minimumVersion": 5})", kGoodKey, {kBelowMinimum}},
        {"zero minimum", R"({"currentVersion": 3, "minimumVersion": 0})", kGoodKey, {kNotPositive}},
        {"both wrong", R"({"currentVersion": -1, "minimumVersion": 2})", kGoodKey, {kBelowMinimum, kNotPositive}},
        {"no key asset",
         R"({"currentVersion": 8, "minimumVersion": 8})",
         nullptr,
         {"Saves cannot be encrypted: the SaveEncryptionSettings asset is missing"}},
        {"short passphrase",
         R"({"currentVersion": 8, "minimumVersion": 8})",
         R"({"passphrase": "short", "salt": "0011223344556677"})",
         {"Saves cannot be encrypted: the passphrase must be 32 bytes long, not 5"}},
        {"salt not hexadecimal",
         R"({"currentVersion": 8, "minimumVersion": 8})",
         R"({"passphrase": "0123456789abcdef0123456789abcdef", "salt": "00112233445566zz"})",
         {"Saves cannot be encrypted: the salt must be 16 hexadecimal digits"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorsWith(c.versions, c.encryption), c.errors) << c.name;
    }
}

}  // namespace
}  // namespace gb::saves::test
