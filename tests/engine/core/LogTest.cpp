/*
 * Checks where a log line ends up: in the captures alive at that moment, in the open log file and
 * in the counts per level. Log is reached through static calls, so its console switch, file and
 * counts outlive a single test, and the tests reset or allow for them. The last test logs from a
 * second thread while captures come and go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace gb::engine::core {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    // Runs before dir is destroyed, so the log file is closed by the time its folder goes, even
    // when a test stops early.
    void TearDown() override { Log::CloseFile(); }
    test::TempDir dir;
};

TEST_F(LogTest, CaptureSeesEveryLevelAndExactText) {
    LogCapture log;
    Log::Info("engine started");
    Log::Warning("low memory");
    Log::Error("<color=red>boom</color>");
    Log::Exception(FormatError("bad data"));
    Log::Exception(std::runtime_error("plain"));
    // An int is not a std::exception and carries no message, so the text falls back to "unknown
    // error".
    Log::Exception(std::make_exception_ptr(42));

    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"engine started"});
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"low memory"});
    // Exceptions are recorded at Error level behind their type name, in the order logged; a plain
    // std::runtime_error appears as "Exception".
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"<color=red>boom</color>", "FormatError: bad data",
                                                                    "Exception: plain", "Exception: unknown error"}));
    EXPECT_TRUE(log.Contains("low memory"));
    // Contains compares the whole text, ContainsPart a piece of it.
    EXPECT_FALSE(log.Contains("low"));
    EXPECT_TRUE(log.ContainsPart("low"));
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LogTest, CaptureStopsWhenDestroyedAndNestedCapturesBothSee) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Count(LogLevel::Info), 2u);
}

TEST_F(LogTest, RawFileHoldsLevelLetterAndUncolouredText) {
    auto path = dir / "log.txt";
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Info("one");
    Log::Warning("two words");
    Log::Error("<color=red>three</color>");
    Log::CloseFile();
    // Must neither fail nor reach the closed file.
    Log::Info("after close");
    EXPECT_EQ(FileLines(path), (std::vector<std::string>{"I one", "W two words", "E <color=red>three</color>"}));

    // Opening again starts a fresh file.
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Info("fresh");
    Log::CloseFile();
    EXPECT_EQ(FileLines(path), std::vector<std::string>{"I fresh"});
}

TEST_F(LogTest, OpenFileFailureIsReported) {
    LogCapture log;
    // The parent folder does not exist, and OpenFile does not create it.
    EXPECT_FALSE(Log::OpenFile((dir / "missing" / "log.txt").string()));
    EXPECT_TRUE(log.ContainsPart("Cannot open log file"));
}

TEST_F(LogTest, CountsGrowPerLevel) {
    // Earlier tests in the same process have logged too, so just the growth can be checked.
    auto before = Log::Count(LogLevel::Warning);
    Log::Warning("a");
    Log::Warning("b");
    EXPECT_EQ(Log::Count(LogLevel::Warning), before + 2);
}

}  // namespace
}  // namespace gb::engine::core

namespace gb::engine::core {

// A capture may go away while another thread is still logging (a worker finishing late).
TEST(LogCaptureThreadTest, ACaptureCanEndWhileAnotherThreadLogs) {
    // This test has no fixture to switch the console off.
    Log::SetConsoleEnabled(false);
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop) Log::Info("from a worker");
    });
    for (int i = 0; i < 200; ++i) {
        LogCapture capture;
        Log::Info("from the main thread");
        // EXPECT rather than ASSERT: an early return would destroy a thread that is still
        // joinable, which terminates the process. The worker's lines may land in the capture too,
        // so the exact list is not compared.
        EXPECT_TRUE(capture.Contains("from the main thread"));
    }
    // Has to come before join, or the worker would loop on and join would not return.
    stop = true;
    worker.join();
}

}  // namespace gb::engine::core
