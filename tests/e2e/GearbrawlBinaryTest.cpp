#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::e2e {
namespace {

using Lines = std::vector<std::string>;

using Outcome = gb::test::GameProcess::Outcome;
using gb::test::GameProcess;

// One run of the built game in its own data folder; output files go to `dir`.
class Session {
public:
    Outcome Run(const Lines& arguments) {
        return GameProcess::Run(GB_GEARBRAWL_BIN, arguments, dir / "data", dir / "output.txt");
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    nlohmann::json State() const { return nlohmann::json::parse(GameProcess::ReadFile(dir / "state.json")); }
    Lines ActiveModulesLines() const {
        Lines found;
        for (auto& line : GameProcess::ReadLines(dir / "log.txt"))
            if (line.find("Active modules ordered by priority") != std::string::npos) found.push_back(line);
        return found;
    }

    gb::test::TempDir dir;
};

// The game's modules in installation order. Every module so far supports all builds and
// platforms; the debug-only and mobile-only ones make the build-target rows differ.
const std::string kAllModules =
    "Corvane.Core, Corvane.Configs, Corvane.DebugPanel, Corvane.Saves, Game.Flow, Corvane.Ui, Corvane.Wallet, "
    "Kestrow.Input, Game.Gearbrawl";

TEST(GearbrawlBinaryTest, AHeadlessSessionStartsUpIntoTheGameScene) {
    Session session;
    const Outcome outcome = session.Run({"--headless", "--frames", "120", "--dump-state", session.Path("state.json"),
                                         "--log-file", session.Path("log.txt")});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["frame"], 120);
    EXPECT_EQ(state["activeScene"], "Game");
    EXPECT_EQ(state["scenes"], nlohmann::json::array({"Loader", "Game"}));
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["gameStarted"], true);
    EXPECT_EQ(session.ActiveModulesLines(),
              Lines{"I <color=green>Active modules ordered by priority: " + kAllModules + "</color>"});
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt")) EXPECT_FALSE(line.starts_with("E ")) << line;
}

struct TargetCase {
    std::string build;
    std::string platform;
    std::string modules;
};
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.build << "/" << c.platform;
}

class BuildTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(BuildTargetTest, TheBuildAndPlatformChooseTheActiveModules) {
    Session session;
    const Outcome outcome =
        session.Run({"--headless", "--frames", "120", "--build", GetParam().build, "--platform", GetParam().platform,
                     "--dump-state", session.Path("state.json"), "--log-file", session.Path("log.txt")});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(session.ActiveModulesLines(),
              Lines{"I <color=green>Active modules ordered by priority: " + GetParam().modules + "</color>"});
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["activeScene"], "Game");
    EXPECT_EQ(state["gameStarted"], true);
    EXPECT_EQ(state["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, BuildTargetTest,
                         ::testing::Values(TargetCase{"debug", "android", kAllModules},
                                           TargetCase{"release", "android", kAllModules},
                                           TargetCase{"release", "ios", kAllModules}));

class BadCommandLineTest : public ::testing::TestWithParam<Lines> {};

TEST_P(BadCommandLineTest, ExitsWithAUsageErrorAndRunsNothing) {
    Session session;
    Lines arguments = GetParam();
    arguments.insert(arguments.end(), {"--dump-state", session.Path("state.json")});

    const Outcome outcome = session.Run(arguments);

    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("gearbrawl: "), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Usage: gearbrawl"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(session.Path("state.json")));
}

INSTANTIATE_TEST_SUITE_P(Arguments, BadCommandLineTest,
                         ::testing::Values(Lines{"--bogus"}, Lines{"stray"}, Lines{"--frames", "abc"},
                                           Lines{"--frames", "-1"}, Lines{"--frames", "99999999999"},
                                           Lines{"--seed", "-5"}, Lines{"--seed", "abc"}, Lines{"--build", "beta"},
                                           Lines{"--platform", "pc"}, Lines{"--assets", "/nonexistent/gearbrawl"},
                                           Lines{"--log-file", "/nonexistent/gearbrawl/log.txt"}));

}  // namespace
}  // namespace gb::e2e
