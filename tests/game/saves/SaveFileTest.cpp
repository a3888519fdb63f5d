// The save file: its byte layout, reading it back, the plain-text and old-version paths, the
// document rules, and the safe replace of "save.dat".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/SafeFile.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/scene/Resources.h"
#include "engine/serial/Bson.h"
#include "engine/serial/Utf16.h"
#include "game/saves/DropOlderSavesConverter.h"
#include "game/saves/LocalSaveWorker.h"
#include "game/saves/SaveConverter.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SaveParser.h"
#include "game/saves/Serialization.h"
#include "game/saves/TestSaveables.h"
#include "support/HeadlessEngine.h"

namespace gb::saves::test {
namespace {

using engine::core::LogLevel;
using engine::serial::UtcDateTime;
using nlohmann::json;

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// text also proves that the file exists.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back from
// the very next line.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs the reading and writing path by hand, without the application: packer, converter and parser
// are called in the order that Read() and Pack() give.
class SaveFileTest : public ::testing::Test {
protected:
    // The host is declared first, so the engine is up before this body loads the settings. The
    // test blocks are registered here because the parser skips members it does not know.
    SaveFileTest() {
        RegisterTestBlocks();
        settings = engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
        packer = std::make_unique<SavePacker>(*settings);
        // Saves below the minimum version are taken by this step; a test that needs a further step
        // adds its own converter on top.
        converter.AddConverter(std::make_shared<DropOlderSavesConverter>(Serialization::MinimumVersion()));
    }

    // A model with fixed content, so that two calls compare equal as JSON text. The timestamp is
    // 2024-05-01T12:30:00.123Z in milliseconds, which the plain-text test writes out as a string.
    SaveModel Model() const {
        SaveModel model;
        model.Header = SerializationHeader(UtcDateTime(1714566600123));
        ProgressSave progress;
        progress.level = 12;
        // Two of the four letters take two bytes each in UTF-8, so the name is 6 bytes long and
        // shows whether text outside ASCII survives the round trip.
        progress.name = "Gr\xc3\xbc\xc3\x9f";
        progress.scores = {3, 1, 2};
        OptionsSave options;
        options.music = false;
        options.volume = 0.25;
        // Options goes before Progress on purpose: the layout test expects the blocks in this
        // order, not in the order of registration or of the alphabet alone.
        model.Components = {std::make_shared<OptionsSave>(options), std::make_shared<ProgressSave>(progress)};
        return model;
    }

    // The whole reading path of one store's bytes.
    std::shared_ptr<const SaveModel> Read(const std::optional<std::string>& bytes) {
        // Absent bytes may give no document; the conversion is then skipped and the parser is
        // handed the empty optional. An exception from any of the three steps reaches the caller.
        auto document = packer->Unpack(bytes);
        if (document) document = converter.ConvertToLatest(std::move(*document));
        return parser.FromJson(document);
    }
    std::string Pack(const SaveModel& model) { return packer->Pack(parser.ToJson(model)); }
    // The text of reading bytes that must fail.
    std::string ReadError(const std::string& bytes) {
        // A read that succeeds gives an empty string, so comparing with an expected message also
        // fails when nothing was thrown.
        try {
            Read(bytes);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    gb::test::HeadlessEngine host;
    std::shared_ptr<SaveEncryptionSettings> settings;
    std::unique_ptr<SavePacker> packer;
    SaveConverter converter;
    SaveParser parser;
};

TEST_F(SaveFileTest, TheSameModelWrittenTwiceGivesDifferentFilesThatReadBackTheSame) {
    const std::string first = Pack(Model()), second = Pack(Model());

    EXPECT_NE(first.substr(0, 16), second.substr(0, 16));  // a fresh IV each time
    // In CBC each block is mixed with the one before it and the first with the IV, so a new IV
    // changes the ciphertext even though the document is the same.
    EXPECT_NE(first.substr(16), second.substr(16));
    for (const std::string& bytes : {first, second}) {
        auto model = Read(bytes);
        ASSERT_TRUE(model);
        // The models hold their blocks by pointer, so they are compared through the JSON text they
        // are written as.
        EXPECT_EQ(parser.ToJson(*model).ToJsonText(), parser.ToJson(Model()).ToJsonText());
    }
    // The plain-text fallback logs a warning, so a count of zero shows that both files were read
    // as encrypted ones.
    EXPECT_EQ(host.log.Count(LogLevel::Warning), 0u);
}

TEST_F(SaveFileTest, TheFileIsTheIvThenAesCbcOverTheBsonDocument) {
    const std::string bytes = Pack(Model());
    // The IV is stored unencrypted in the first 16 bytes; the rest is padded to whole 16-byte
    // blocks.
    ASSERT_EQ((bytes.size() - 16) % 16, 0u);

    // Decrypted here with nothing but the settings and the standard primitives.
    const auto salt = settings->SaltBytes();
    // 1000 is the number of PBKDF2 rounds and 16 the length of the derived key in bytes, as
    // AES-128 needs. Changing either, the passphrase or the salt makes existing saves
    // undecryptable.
    const auto derived = engine::crypto::Pbkdf2::HmacSha1(settings->passphrase, salt, 1000, 16);
    engine::crypto::Aes128Cbc::Key key;
    engine::crypto::Aes128Cbc::Iv iv;
    std::copy(derived.begin(), derived.end(), key.begin());
    std::copy_n(bytes.begin(), 16, iv.begin());
    const std::string bson = engine::crypto::Aes128Cbc::Decrypt(key, iv, std::string_view(bytes).substr(16));

    const auto members = engine::serial::Bson::Read(bson);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "header");
    EXPECT_EQ(members[1].first, "Options");  // blocks in model order
    EXPECT_EQ(members[2].first, "Progress");
    // The reader gives a BSON datetime as an object with "$date" in milliseconds, the same form
    // the document tests use for a header built by hand.
    EXPECT_EQ(members[0].second, (json{{"saveDate", {{"$date", 1714566600123}}}, {"serializationVersion", 8}}));
    // "header" is the first element: an embedded document whose elements are a UTC datetime
    // (type 0x09) and an int32 (type 0x10).
    EXPECT_EQ(bson.substr(4, 8), std::string("\x03header\0", 8));
    // The offsets add up from the start: 4 bytes of document length, 8 for the type and name of
    // "header", then 4 for the embedded document's own length, which gives 16. The explicit length
    // of 10 keeps the closing zero byte in the comparison.
    EXPECT_EQ(bson.substr(16, 10), std::string("\x09saveDate\0", 10));
    // The datetime's type and name take 10 bytes and its value 8, so the next element starts at 16
    // + 10 + 8 = 34.
    EXPECT_EQ(bson.substr(34, 22), std::string("\x10serializationVersion\0", 22));
}

TEST_F(SaveFileTest, PlainJsonWrittenAsUtf16TextIsReadAfterAWarning) {
    // The date is ISO text here instead of a "$date" object, and "LEVEL" differs in case from the
    // block's "level"; both must still be read into their fields.
    const std::string text =
        R"({"header": {"saveDate": "2024-05-01T12:30:00.123Z", "serializationVersion": 8},
            "Progress": {"LEVEL": 7, "name": "Text"}})";

    auto model = Read(engine::serial::Utf16::EncodeLittleEndian(text));

    ASSERT_TRUE(model);
    EXPECT_TRUE(host.log.Contains("Can not decrypt save. May be, raw data is a text string"));
    EXPECT_EQ(model->Header.SaveTimestamp, UtcDateTime(1714566600123));
    ASSERT_EQ(model->Components.size(), 1u);
    const auto& progress = dynamic_cast<const ProgressSave&>(*model->Components[0]);
    EXPECT_EQ(progress.level, 7);
    EXPECT_EQ(progress.name, "Text");
}

TEST_F(SaveFileTest, BytesThatAreNeitherASaveNorUtf16JsonFailTheRead) {
    // Encrypted with a fixed IV under another key, so that what it decrypts to is always the same.
    const auto otherKeyBytes =
        engine::crypto::Pbkdf2::HmacSha1("another passphrase of 32 bytes!!", std::vector<std::uint8_t>(8, 7), 1000, 16);
    engine::crypto::Aes128Cbc::Key otherKey;
    std::copy(otherKeyBytes.begin(), otherKeyBytes.end(), otherKey.begin());
    // The same 16 zero bytes are put in front of the ciphertext as its stored IV. With a random IV
    // a wrong key would now and then decrypt to valid padding, about once in 256 runs, and the
    // expected message would change.
    const engine::crypto::Aes128Cbc::Iv zeroIv{};
    const std::string otherKeyFile =
        std::string(16, '\0') + engine::crypto::Aes128Cbc::Encrypt(
                                    otherKey, zeroIv, engine::serial::Bson::Write(parser.ToJson(Model()).members));
    // A bit of the block before the last flips the same bit of the padding byte, which is then never valid.
    std::string damaged = Pack(Model());
    // The last block starts at size - 16, so size - 17 is the final byte of the block before it.
    // Valid padding bytes are 1 to 16; flipping 0x40 turns them into 65 to 80.
    damaged[damaged.size() - 17] ^= 0x40;
    // A bit of the IV flips the same bit of the document's length.
    std::string damagedIv = Pack(Model());
    // Only the first decrypted byte changes, the lowest one of the little-endian length. The
    // padding stays valid, so decryption succeeds and it is the BSON reader that refuses the
    // document.
    damagedIv[0] ^= 0x40;
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;  // the whole message, or its start when it ends in "..."
    };
    // When both ways of reading fail, one message carries both reasons: first why decryption
    // failed, then why the text is not JSON.
    const std::string neither = "Save is neither an encrypted document (";
    // Chosen by size: 100 bytes of noise leave 84 after the IV, and the truncated file's 40 leave
    // 24. The deeply nested text is 201 characters, or 402 bytes, leaving 386; without its
    // trailing space 384 would remain, exactly 24 blocks, and decryption would get past this
    // check.
    const std::string notBlocks =
        neither + "Cannot decrypt: the data is not a whole number of AES blocks) nor JSON text (";
    const std::string badPadding = neither + "Cannot decrypt: wrong key or damaged data (bad padding)) nor JSON text (";
    const std::string shortIv = neither + "Save is shorter than its IV) nor JSON text (";
    // Cases ending in "..." leave the JSON reason open, since it depends on what the bytes happen
    // to be. In the noise case two 0x5A bytes form one UTF-16 character, whose UTF-8 form begins
    // with 0xE5. The last two cases are valid JSON objects, so their errors come from the parser
    // without the "neither" prefix.
    const Case cases[] = {
        {"empty file", "",
         shortIv + "Invalid JSON: parse error at line 1, column 1: syntax error while parsing value - "
                   "unexpected end of input; expected '[', '{', or a literal)"},
        {"shorter than an IV", "short", shortIv + "UTF-16 text has an odd number of bytes)"},
        {"noise", std::string(100, '\x5a'),
         notBlocks + "Invalid JSON: parse error at line 1, column 1: syntax error while parsing value - invalid "
                     "literal; last read: '\xE5')"},
        {"another key", otherKeyFile, badPadding + "..."},
        {"damaged ciphertext", damaged, badPadding + "..."},
        {"damaged IV", damagedIv, neither + "Damaged BSON document) nor JSON text (..."},
        {"truncated", Pack(Model()).substr(0, 40), notBlocks + "..."},
        {"UTF-16 text that is not JSON", engine::serial::Utf16::EncodeLittleEndian("hello"),
         shortIv + "Invalid JSON: parse error at line 1, column 1: syntax error while parsing value - invalid "
                   "literal; last read: 'h')"},
        {"UTF-16 JSON that is not an object", engine::serial::Utf16::EncodeLittleEndian("[1, 2, 3, 4, 5, 6]"),
         notBlocks + "Invalid JSON: expected an object)"},
        {"UTF-16 JSON nested too deeply",
         engine::serial::Utf16::EncodeLittleEndian(std::string(100, '[') + std::string(100, ']') + " "),
         notBlocks + "Invalid JSON: nested deeper than 64 levels)"},
        {"a block of the wrong shape",
         engine::serial::Utf16::EncodeLittleEndian(R"({"Progress": {"level": "twelve"}})"),
         "Cannot read 'level': expected an integer"},
        {"a header whose version is text",
         engine::serial::Utf16::EncodeLittleEndian(R"({"header": {"serializationVersion": "eight"}})"),
         "Cannot read 'serializationVersion': expected an integer"},
    };
    for (const auto& c : cases) {
        const std::string error = ReadError(c.bytes);
        if (c.error.ends_with("...")) {
            // The three dots are cut off before comparing, so the fixed part of the message must
            // still match to its last character.
            EXPECT_TRUE(error.starts_with(c.error.substr(0, c.error.size() - 3))) << c.name << ": " << error;
        } else {
            EXPECT_EQ(error, c.error) << c.name;
        }
    }
}

TEST_F(SaveFileTest, ADuplicateHeaderInPlainTextFailsTheReadAsInTheEncryptedFile) {
    const std::string header = R"("header": {"saveDate": "2024-05-01T12:30:00.123Z", "serializationVersion": 8})";
    const std::string text = "{" + header + R"(, "Progress": {"level": 7}, )" + header + "}";
    EXPECT_EQ(ReadError(engine::serial::Utf16::EncodeLittleEndian(text)), "Duplicate header in save file");

    // Members keep the order they are written in, as in the encrypted file.
    auto model = Read(engine::serial::Utf16::EncodeLittleEndian(
        "{" + header + R"(, "Progress": {"level": 7}, "Options": {"music": false}, "Progress": {"level": 9}})"));
    ASSERT_TRUE(model);
    // Three blocks are written but two come out: the second Progress replaces the content of the
    // first and does not add a component.
    ASSERT_EQ(model->Components.size(), 2u);
    EXPECT_EQ(dynamic_cast<const ProgressSave&>(*model->Components[0]).level, 9);
    EXPECT_FALSE(dynamic_cast<const OptionsSave&>(*model->Components[1]).music);
}

TEST_F(SaveFileTest, ASaveOlderThanTheMinimumVersionReadsWithoutBlocksAndAFreshHeader) {
    SaveModel old = Model();
    // Version 3 is below the minimum given to the fixture's converter, so the whole content is
    // dropped, not converted.
    old.Header.Version = 3;
    const auto before = UtcDateTime::Now();

    auto model = Read(Pack(old));

    ASSERT_TRUE(model);
    EXPECT_TRUE(model->Components.empty());
    EXPECT_EQ(model->Header.Version, 8);
    // At least, not greater: the read may finish within the same clock tick in which the earlier
    // time was taken.
    EXPECT_GE(model->Header.SaveTimestamp, before);
    EXPECT_TRUE(host.log.Contains(
        "Using <color=yellow>DropOlderSavesConverter</color> to convert save into <color=green>8</color> version"));
}

// A step from version 8 to 9 that finds a block it cannot convert.
class RefusingConverter : public IncrementalSaveConverter {
public:
    std::int32_t GoalVersion() const override { return 9; }
    // Accepts version 8 alone, which is what Model() writes, so this step is the one that runs on
    // a current save.
    bool CanConvertFromVersion(std::int32_t version) const override { return version == 8; }
    void ConvertInternal(SaveDocument&) const override { throw FormatError("Options cannot be converted"); }
};

TEST_F(SaveFileTest, AConverterThatFailsFailsTheReadAfterSayingWhichOneRan) {
    converter.AddConverter(std::make_shared<RefusingConverter>());
    EXPECT_EQ(ReadError(Pack(Model())), "Options cannot be converted");
    // The line is logged before the conversion starts, so it is there even though the step throws,
    // and tells which converter was at work.
    EXPECT_TRUE(host.log.Contains(
        "Using <color=yellow>RefusingConverter</color> to convert save into <color=green>9</color> version"));
}

TEST_F(SaveFileTest, DocumentMembersAreReadInOrderByTheirRules) {
    // Goes straight to the parser. The members are a list of pairs because a JSON object could
    // hold neither the same name twice nor the order they came in.
    auto read = [&](std::vector<std::pair<std::string, json>> members) {
        return parser.FromJson(SaveDocument{std::move(members)});
    };
    const json header = {{"saveDate", {{"$date", 5}}}, {"serializationVersion", 8}};

    // Unknown members are skipped; a block named twice keeps the later content at its first place.
    auto model = read({{"Progress", {{"level", 2}}},
                       {"Unknown", {{"x", 1}}},
                       {"header", header},
                       {"Options", {{"music", false}}},
                       {"Progress", {{"level", 3}}}});
    ASSERT_EQ(model->Components.size(), 2u);
    EXPECT_EQ(dynamic_cast<const ProgressSave&>(*model->Components[0]).level, 3);
    EXPECT_FALSE(dynamic_cast<const OptionsSave&>(*model->Components[1]).music);
    EXPECT_EQ(model->Header.SaveTimestamp, UtcDateTime(5));

    // Without a header the model is stamped now, in the current version.
    auto headless = read({{"Options", json::object()}});
    EXPECT_EQ(headless->Header.Version, Serialization::CurrentVersion());
    EXPECT_GT(headless->Header.SaveTimestamp, UtcDateTime(5));

    try {
        read({{"header", header}, {"Options", json::object()}, {"header", header}});
        FAIL() << "a second header was accepted";
    } catch (const FormatError& error) {
        // Only FormatError is caught; an exception of another type leaves the test body and fails
        // the test.
        EXPECT_STREQ(error.what(), "Duplicate header in save file");
    }
}

TEST_F(SaveFileTest, ADuplicateHeaderStoredInTheFileFailsTheRead) {
    SaveDocument document = parser.ToJson(Model());
    // The header is the first member, so this appends a second copy of it. Packing accepts such a
    // document; the duplicate is found when it is read.
    document.members.push_back(document.members.front());
    EXPECT_EQ(ReadError(packer->Pack(document)), "Duplicate header in save file");
}

TEST_F(SaveFileTest, ACommitKeepsThePreviousFileAsTheBackup) {
    LocalSaveWorker store(host.data / "save.dat");
    // Two writes are needed, because the first finds no earlier file to keep as a backup.
    store.Write("first");
    store.Write("second");

    EXPECT_EQ(ReadBytes(host.data / "save.dat"), "second");
    EXPECT_EQ(ReadBytes(host.data / "save.dat.bak"), "first");
    EXPECT_FALSE(std::filesystem::exists(host.data / "save.dat.tmp"));
    EXPECT_EQ(store.Read().Result(), "second");
}

TEST_F(SaveFileTest, ACommitCutOffBetweenItsRenamesIsRecoveredFromTheBackup) {
    // What a kill between "save.dat -> save.dat.bak" and "save.dat.tmp -> save.dat" leaves behind.
    WriteBytes(host.data / "save.dat.bak", "committed");
    WriteBytes(host.data / "save.dat.tmp", "half written");
    LocalSaveWorker store(host.data / "save.dat");

    // The ".tmp" content must not be returned: its write may have been cut short, while the backup
    // was a complete save.
    EXPECT_EQ(store.Read().Result(), "committed");
    // Recovery also puts the content back under the main name, so later reads and commits find
    // "save.dat" in place.
    EXPECT_EQ(ReadBytes(host.data / "save.dat"), "committed");

    // With neither a file nor a backup the result is empty and not an error; this is how a first
    // start looks.
    EXPECT_EQ(LocalSaveWorker(host.data / "missing.dat").Read().Result(), std::nullopt);
}

}  // namespace
}  // namespace gb::saves::test
