/*
 * Checks that replacing a file leaves either the old or the new content readable. Write goes
 * through a temp file and keeps the previous version as a backup, and Read brings that backup back
 * when the file itself is gone. The tests inspect the disk directly after each call, and block
 * single steps with folders to see that a failure is reported and costs no data.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "support/TempDir.h"

namespace gb::engine::core {
namespace {
namespace fs = std::filesystem;

// Reads the bytes without SafeFile::Read, which may rename a backup into place and so change what
// is being checked.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    test::TempDir dir;
    fs::path file = dir / "save.json";
    LogCapture log;
};

TEST_F(SafeFileTest, WriteReplacesContentKeepsPreviousAsBackupAndLeavesNoTemp) {
    ASSERT_TRUE(SafeFile::Write(file, "first"));
    EXPECT_FALSE(fs::exists(SafeFile::BackupPath(file)));  // nothing to back up the first time
    ASSERT_TRUE(SafeFile::Write(file, "second"));
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Without it the
    // string would end after "third".
    ASSERT_TRUE(SafeFile::Write(file, std::string("third\0bytes", 11)));

    EXPECT_EQ(Slurp(file), std::string("third\0bytes", 11));
    // One generation is kept: "second" has taken the place of "first".
    EXPECT_EQ(Slurp(SafeFile::BackupPath(file)), "second");
    EXPECT_FALSE(fs::exists(SafeFile::TempPath(file)));
    EXPECT_EQ(SafeFile::Read(file), std::string("third\0bytes", 11));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SafeFileTest, WriteCreatesMissingParentFolders) {
    fs::path nested = dir / "a" / "b" / "prefs.json";
    ASSERT_TRUE(SafeFile::Write(nested, "{}"));
    EXPECT_EQ(SafeFile::Read(nested), "{}");
}

TEST_F(SafeFileTest, ReadOfMissingFileIsEmptyAndRestoresLoneBackup) {
    // A missing file gives nullopt, which callers can tell from an empty file.
    EXPECT_EQ(SafeFile::Read(file), std::nullopt);

    // A replace that stopped between its two renames leaves only the backup.
    Put(SafeFile::BackupPath(file), "committed");
    EXPECT_EQ(SafeFile::Read(file), "committed");
    // The backup was moved back, not just read, so later reads find the file in its normal place.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(SafeFile::BackupPath(file)));
    EXPECT_TRUE(log.Contains("Restored save.json from its backup"));
}

TEST_F(SafeFileTest, ReadIgnoresAnUnfinishedTemp) {
    Put(file, "committed");
    Put(SafeFile::TempPath(file), "half writ");
    EXPECT_EQ(SafeFile::Read(file), "committed");
}

// Each case blocks one step of the replace; the old content must survive and the
// failure must be reported, never claimed as success.
struct BlockedStep {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*block)(const fs::path& file);
};

// The "x" inside keeps each folder from being empty, so it cannot simply be removed or renamed
// over.
const BlockedStep kBlockedSteps[] = {
    {"temp path is a folder", [](const fs::path& f) { fs::create_directories(SafeFile::TempPath(f) / "x"); }},
    {"backup path is a folder in use",
     [](const fs::path& f) { fs::create_directories(SafeFile::BackupPath(f) / "x"); }},
};

TEST_F(SafeFileTest, FailedReplaceKeepsOldContentAndReportsFailure) {
    for (const auto& step : kBlockedSteps) {
        SCOPED_TRACE(step.name);
        // A folder per case, so one case's block does not hinder the next.
        test::TempDir caseDir;
        fs::path target = caseDir / "save.json";
        // A first write makes no backup, which leaves that path free for the blocking folder.
        ASSERT_TRUE(SafeFile::Write(target, "old"));
        step.block(target);
        log.Clear();

        EXPECT_FALSE(SafeFile::Write(target, "new"));
        // Checked on disk first, because Read could hide a missing file by restoring a backup.
        EXPECT_EQ(Slurp(target), "old");
        EXPECT_EQ(SafeFile::Read(target), "old");
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST_F(SafeFileTest, WriteOntoAFolderFailsAndLeavesTheFolder) {
    fs::create_directories(file / "inside");
    Put(file / "inside" / "data", "keep me");

    EXPECT_FALSE(SafeFile::Write(file, "new"));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(Slurp(file / "inside" / "data"), "keep me");
    EXPECT_FALSE(fs::exists(SafeFile::TempPath(file)));
    // The folder must not have been moved aside as if it were the previous version of the file.
    EXPECT_FALSE(fs::exists(SafeFile::BackupPath(file)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace gb::engine::core
