#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::sound::testing {
namespace {

// The game run as a player runs it, its sound card replaced by SDL's disk writer: what the mixer
// sends to the device ends up in a file.
class SoundRecordingTest : public ::testing::Test {
protected:
    // The recorded bytes of a run with a battle of about ten seconds of game time. The disk writer
    // keeps to the wall clock, so it holds what the mixer played while the run lasted.
    std::vector<char> RecordBattle(const std::filesystem::path& dataDir) {
        const auto recording = work / "mix.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        outcome = test::GameProcess::Run(
            GB_GEARBRAWL_BIN,
            {"--headless", "--frames", "600", "--seed", "7", "--debug-action", "Start level@0.5"},
            dataDir, work / "output.txt");
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::ifstream in(recording, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool Silent(const std::vector<char>& bytes) {
        for (char b : bytes)
            if (b != 0) return false;
        return true;
    }

    test::TempDir work;
    test::GameProcess::Outcome outcome;
};

TEST_F(SoundRecordingTest, ABattleIsHeardAndASwitchedOffGameIsSilent) {
    test::TempDir loud;
    const auto heard = RecordBattle(loud.path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    if (heard.empty()) GTEST_SKIP() << "this SDL has no disk audio driver: " << outcome.output;
    EXPECT_FALSE(Silent(heard));

    test::TempDir quiet;
    std::ofstream(quiet / "prefs.json") << R"({"local:sound": "False", "local:music": "False"})";
    const auto silence = RecordBattle(quiet.path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    ASSERT_FALSE(silence.empty());
    EXPECT_TRUE(Silent(silence));
}

}  // namespace
}  // namespace gb::sound::testing
