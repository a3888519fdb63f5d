/*
 * Checks a key-value store that is kept in memory and saved as JSON. Load fills it from the file,
 * setters and deletes mark it dirty when something really changes, and Flush writes it out and
 * clears the mark. FlushWhenDue is called once a frame with the current time and spaces out its
 * tries after a failure. Bad files are set aside on Load, and bad values fall back to the caller's
 * default.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/SafeFile.h"
#include "engine/serial/Json.h"
#include "support/TempDir.h"

namespace gb::engine::core {
namespace {
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test calls Load.
    void Put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    test::TempDir dir;
    // Built from dir, which therefore has to be declared first.
    fs::path file = dir / "prefs.json";
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
    {
        Preferences prefs(file, serial::ParseJson);
        prefs.Load();
        // Quotes and a line break need escaping in JSON, so this fails if either direction skips
        // it.
        prefs.SetString("name", "Rusty \"Bolt\"\n");
        prefs.SetInt("coins", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetInt("removed", 1);
        prefs.DeleteKey("removed");
        ASSERT_TRUE(prefs.Flush());
    }
    // A second object, so the values can come from nowhere but the file.
    Preferences again(file, serial::ParseJson);
    again.Load();
    EXPECT_EQ(again.GetString("name"), "Rusty \"Bolt\"\n");
    EXPECT_EQ(again.GetInt("coins"), -42);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);  // printed with enough digits to come back exact
    EXPECT_FALSE(again.HasKey("removed"));
    EXPECT_EQ(again.GetInt("missing", 7), 7);
    EXPECT_FALSE(again.IsDirty());
}

TEST_F(PreferencesTest, OnlyRealChangesMakeItDirtyAndFlushWritesOnce) {
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    EXPECT_FALSE(prefs.IsDirty());
    // Removing what is not there changes nothing, so neither call may cause a write.
    prefs.DeleteKey("nothing");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.IsDirty());

    prefs.SetInt("level", 3);
    EXPECT_TRUE(prefs.IsDirty());
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(fs::exists(file));

    // Setting the same value again is not a change: no second write, no backup.
    prefs.SetInt("level", 3);
    EXPECT_FALSE(prefs.IsDirty());
    ASSERT_TRUE(prefs.Flush());
    // A backup appears when an existing file is replaced, so its absence shows that the second
    // Flush did not write.
    EXPECT_FALSE(fs::exists(SafeFile::BackupPath(file)));

    prefs.DeleteAll();
    EXPECT_TRUE(prefs.IsDirty());
}

TEST_F(PreferencesTest, FailedFlushStaysDirty) {
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    prefs.SetInt("level", 3);
    fs::create_directories(SafeFile::TempPath(file));  // the temp file cannot be written
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(prefs.IsDirty());
    // The folder is empty, so a plain remove clears the way for the next Flush.
    fs::remove(SafeFile::TempPath(file));
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.IsDirty());
}

// A folder that is a file: no user can write into it, whatever their rights.
class UnwritablePreferencesTest : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        std::ofstream(blocker) << "not a folder";
    }
    // Puts a real folder where the file was, so the next try to save can succeed.
    void Unblock() {
        fs::remove(blocker);
        fs::create_directories(blocker);
    }
    fs::path blocker = dir / "data";
    fs::path blockedFile = blocker / "prefs.json";
};

TEST_F(UnwritablePreferencesTest, RetriesWaitTwiceAsLongEachTimeAndOnlyTheFirstFailureIsLoggedWithItsReason) {
    Preferences prefs(blockedFile, serial::ParseJson);
    prefs.SetInt("level", 3);
    auto frameTime = [](int frame) { return frame / 60.0; };

    // The wait doubles after each failure: 1 s, then 2 more to 3 s, then 4 more to 7 s.
    prefs.FlushWhenDue(frameTime(0));  // fails: the next tries come at 1 s, 3 s and 7 s
    // Taken after the first failure instead of assuming a number, since one failed save may log
    // more than one line.
    const std::size_t firstFailureLines = log.Count(LogLevel::Error);
    EXPECT_TRUE(log.ContainsPart("Preferences cannot be saved to " + blocker.string() + " (Not a directory)"));
    int frame = 1;
    // Runs through the tries at 1 s and 3 s, both of which fail, and stops short of the one at 7
    // s.
    for (; frameTime(frame) < 6.9; ++frame) prefs.FlushWhenDue(frameTime(frame));
    EXPECT_EQ(log.Count(LogLevel::Error), firstFailureLines) << "the retries add nothing to the log";
    Unblock();

    // Up to frame 419, or 6.98 s. The folder is writable by now, so a file appearing here would
    // mean a try made too early.
    for (; frame < 420; ++frame) prefs.FlushWhenDue(frameTime(frame));
    EXPECT_FALSE(fs::exists(blockedFile)) << "tried before the back-off was over";
    EXPECT_TRUE(prefs.IsDirty());
    // Frame 420 is exactly 7 s, when the next try is due.
    prefs.FlushWhenDue(frameTime(420));
    EXPECT_TRUE(fs::exists(blockedFile));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(log.Contains("Preferences are saved again"));
    EXPECT_EQ(log.Count(LogLevel::Error), firstFailureLines);
}

TEST_F(UnwritablePreferencesTest, ADirectoryKnownToRefuseWritesAddsNothingToTheLog) {
    Preferences prefs(blockedFile, serial::ParseJson);
    // The reason is given up front, so even the first failure, logged in the test above, stays
    // quiet here.
    prefs.MarkUnwritable("Not a directory");
    prefs.SetInt("level", 3);

    // Ten seconds of frames, time enough for several tries under the back-off above.
    for (int frame = 0; frame < 600; ++frame) prefs.FlushWhenDue(frame / 60.0);
    EXPECT_FALSE(prefs.Flush());

    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(prefs.IsDirty()) << "the changes are kept for a later try";
}

TEST_F(PreferencesTest, NumbersWrittenByHandAreReadAsTheirText) {
    Put(R"({"coins": 12, "volume": 0.5, "name": "x"})");
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    EXPECT_EQ(prefs.GetInt("coins"), 12);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    // The text "x" is not a number, so the caller's default comes back rather than 0.
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
}

TEST_F(PreferencesTest, OnlyWholeNumbersAreNumbers) {
    // "99999999999" is a whole number but too large for 32 bits, and the leading space in " 7" is
    // enough to refuse it. "1e3" is fine as a float.
    Put(R"({"partial": "12abc", "fraction": "2.5", "spaced": " 7", "big": "99999999999", "exponent": "1e3"})");
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    for (const char* key : {"partial", "fraction", "spaced", "big"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(prefs.GetInt(key, -1), -1);
    }
    EXPECT_EQ(prefs.GetFloat("partial", -1.f), -1.f);
    EXPECT_EQ(prefs.GetFloat("exponent"), 1000.f);
}

TEST_F(PreferencesTest, UnreadableFileStartsEmptyWithAWarning) {
    // The last three are valid JSON but not objects, and are refused just like broken text.
    const char* cases[] = {"{not json", "", "[1, 2]", "5", "\"text\""};
    for (const char* content : cases) {
        SCOPED_TRACE(content);
        Put(content);
        log.Clear();
        Preferences prefs(file, serial::ParseJson);
        // Set before Load to show that a failed load still drops what was in memory, along with
        // its dirty mark.
        prefs.SetInt("stale", 1);
        prefs.Load();
        EXPECT_FALSE(prefs.HasKey("stale"));
        // Array elements must not turn up under their index, nor a lone value under an empty key.
        EXPECT_FALSE(prefs.HasKey("0"));
        EXPECT_FALSE(prefs.HasKey(""));
        EXPECT_FALSE(prefs.IsDirty());
        EXPECT_TRUE(log.ContainsPart("Preferences file prefs.json is unreadable and was reset")) << content;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideSoTheNextStartIsClean) {
    // Nested far beyond what the reader accepts: walking it would overflow the stack.
    const std::string deep = R"({"name": )" + std::string(70'000, '[') + std::string(70'000, ']') + "}";
    // 70,000 levels against a limit of 64.
    Put(deep);
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("name"));
    EXPECT_TRUE(
        log.ContainsPart("Preferences file prefs.json is unreadable and was reset (the file was kept as "
                         "prefs.json.bad): Invalid JSON: nested deeper than 64 levels"));
    // The unreadable file was moved, not copied, so the next Load finds no file at all and starts
    // quietly.
    EXPECT_FALSE(fs::exists(file));
    std::ifstream aside(dir / "prefs.json.bad", std::ios::binary);
    // The content set aside is the original text, byte for byte, so it can still be rescued by
    // hand.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), deep);

    log.Clear();
    Preferences next(file, serial::ParseJson);
    next.Load();
    next.SetInt("level", 2);
    ASSERT_TRUE(next.Flush());
    EXPECT_TRUE(log.Lines().empty());
    Preferences again(file, serial::ParseJson);
    again.Load();
    EXPECT_EQ(again.GetInt("level"), 2);
}

TEST_F(PreferencesTest, MissingFileStartsEmptyWithoutNoise) {
    Preferences prefs(file, serial::ParseJson);
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("anything"));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace gb::engine::core
