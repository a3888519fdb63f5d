/*
 * Checks how the config cache is written to disk and read back: the exact encoding, recovery from
 * unreadable files, and replacement of an existing file. Each saver from NewSaver has its own
 * empty cache but works on the same file, so whatever a second saver holds after Load came from
 * disk. Tests fill a cache with Serialize, call Save or Load on the saver, and look at the raw
 * bytes or at Deserialize.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConfigsTestSupport.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/serial/Json.h"
#include "game/configs/CacheSaver.h"
#include "game/configs/ConfigCache.h"
#include "game/configs/MetaExtractor.h"
#include "engine/serial/Utf16.h"
#include "support/TempDir.h"

namespace gb::configs::test {
namespace {
using engine::core::LogCapture;
namespace fs = std::filesystem;

// Binary mode keeps each byte as stored; newline translation on some platforms would corrupt
// UTF-16 text.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class CacheSaverTest : public ::testing::Test {
protected:
    CacheSaverTest() {
        container.Bind<IMetaExtractor>().To<MetaExtractor>().AsSingle();
        container.Bind<IVersionProvider>().FromInstance(std::make_shared<FixedVersionProvider>("1.0.0", false));
    }
    // A saver over a fresh cache and the test's cache file.
    std::shared_ptr<CacheSaver> NewSaver() {
        auto cache = std::make_shared<ConfigCache>();
        // Fills the cache's dependencies from the bindings above, which has to happen before
        // Initialize.
        container.Inject(*cache);
        cache->Initialize();
        auto saver = std::make_shared<CacheSaver>();
        saver->ConfigCache = cache;
        saver->Worker = std::make_shared<CacheIoWorker>(file);
        return saver;
    }

    gb::test::TempDir dir;
    fs::path file = dir / "cache.dat";
    engine::di::Container container;
};

TEST_F(CacheSaverTest, WritesIndentedUtf16JsonWithoutAByteOrderMarkAndReadsItBack) {
    CacheSave save;
    save.configs["interstitial"] = Config{ConfigMeta{"every_time", 2, "1.4.0", "ads", "B"}, R"({"LevelToShowAd":3})"};
    // The car lies outside the basic plane and takes a surrogate pair in UTF-16, so the round trip
    // covers characters of two and of four bytes.
    save.configs["Names"] = Config{ConfigMeta{}, "[\"Zoë\",\"🚗 Bolt\"]"};
    auto saver = NewSaver();
    saver->ConfigCache->Serialize(save);
    ASSERT_TRUE(saver->Save());

    const std::string bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size() % 2, 0u);
    // FF FE is the byte order mark of little-endian UTF-16, and the file has to start without it.
    EXPECT_NE(bytes.substr(0, 2), std::string("\xff\xfe"));
    // The length is passed explicitly because the text contains zero bytes, at the first of which
    // a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 6), std::string("{\0\n\0 \0", 6));  // "{\n " in UTF-16LE
    const auto json = engine::serial::ParseJson(engine::serial::Utf16::DecodeLittleEndian(bytes));
    // A default meta is written in full, as type "forever", priority 0 and nulls. The value stays
    // a string holding JSON text and is not nested as JSON.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"configs": {
        "Names": {"meta": {"type": "forever", "priority": 0, "appVersion": null, "abTestName": null,
                           "abVariant": null}, "value": "[\"Zoë\",\"🚗 Bolt\"]"},
        "interstitial": {"meta": {"type": "every_time", "priority": 2, "appVersion": "1.4.0", "abTestName": "ads",
                                  "abVariant": "B"}, "value": "{\"LevelToShowAd\":3}"}}})"));

    auto reader = NewSaver();
    EXPECT_TRUE(reader->Load().IsCompleted());
    EXPECT_EQ(reader->ConfigCache->Deserialize().configs, save.configs);
}

TEST_F(CacheSaverTest, AFileThatCannotBeReadStartsAnEmptyCache) {
    CacheSave valid;
    valid.configs["key"] = Config{ConfigMeta{}, "[1]"};
    const std::string validBytes = CacheSaver::EncodeCacheFile(valid);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case breaks a different stage: byte count, UTF-16 decoding, JSON parsing or the
    // expected structure. The truncated text is cut at an even length, so its byte count is fine
    // and it fails for being incomplete.
    const Case cases[] = {
        {"odd length", validBytes.substr(0, validBytes.size() - 1)},
        {"unpaired surrogate", std::string("\x00\xd8{\0", 4)},
        {"UTF-8 instead of UTF-16", R"({"configs": {}})"},
        {"not JSON", engine::serial::Utf16::EncodeLittleEndian("configs: none")},
        {"wrong shape", engine::serial::Utf16::EncodeLittleEndian(R"({"configs": [1, 2]})")},
        {"truncated", validBytes.substr(0, validBytes.size() / 2 & ~std::size_t(1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WriteBytes(file, c.bytes);
        auto saver = NewSaver();
        saver->ConfigCache->Serialize(valid);  // what a previous load left must not survive either
        saver->Load();
        EXPECT_TRUE(saver->ConfigCache->Deserialize().configs.empty());
        EXPECT_TRUE(log.ContainsPart("cannot be read; starting with an empty cache"));
    }

    // A file that does not exist also gives an empty cache, but this is no failure and logs no
    // error.
    LogCapture log;
    fs::remove(file);
    auto saver = NewSaver();
    saver->Load();
    EXPECT_TRUE(saver->ConfigCache->Deserialize().configs.empty());
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}

TEST_F(CacheSaverTest, ReplacesTheFileSafelyAndKeepsItWhenWritingFails) {
    auto saver = NewSaver();
    CacheSave first;
    first.configs["a"] = Config{ConfigMeta{}, "[1]"};
    saver->ConfigCache->Serialize(first);
    ASSERT_TRUE(saver->Save());
    CacheSave second;
    second.configs["b"] = Config{ConfigMeta{}, "[2]"};
    saver->ConfigCache->Serialize(second);
    ASSERT_TRUE(saver->Save());
    EXPECT_EQ(CacheSaver::ParseCacheFile(ReadBytes(file)).configs, second.configs);
    // The second save keeps the file it replaces as a .bak copy, so the previous state is still on
    // disk. No .tmp file may be left behind.
    EXPECT_EQ(CacheSaver::ParseCacheFile(ReadBytes(dir / "cache.dat.bak")).configs, first.configs);
    EXPECT_FALSE(fs::exists(dir / "cache.dat.tmp"));

    LogCapture log;
    auto blocked = NewSaver();
    // A directory stands where the cache file should go, so the write cannot succeed. Save has to
    // report this with false and a logged error, and leave the directory alone.
    blocked->Worker = std::make_shared<CacheIoWorker>(dir / "folder");
    fs::create_directories(dir / "folder");
    EXPECT_FALSE(blocked->Save());
    EXPECT_GE(log.Count(engine::core::LogLevel::Error), 1u);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

// The byte FF never occurs in valid UTF-8. It comes back as the replacement character U+FFFD,
// whose UTF-8 form is EF BF BD, and the text around it survives.
TEST(CacheSaverTextTest, TextThatIsNotUtf8IsReplacedRatherThanLosingTheCache) {
    CacheSave save;
    save.configs["k"] = Config{ConfigMeta{}, "bad \xff byte"};
    EXPECT_EQ(CacheSaver::ParseCacheFile(CacheSaver::EncodeCacheFile(save)).configs.at("k").value,
              "bad \xef\xbf\xbd byte");
}

}  // namespace
}  // namespace gb::configs::test
