#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::debug::testing {
namespace {

// The debug actions the game adds across its areas, run from the command line the way a tester
// drives a headless game, checked in what the game reports at exit.
class DebugToolsBinaryTest : public ::testing::Test {
protected:
    nlohmann::json Run(std::vector<std::string> arguments) {
        const auto dump = work / "state.json";
        arguments.insert(arguments.end(), {"--headless", "--dump-state", dump.string()});
        outcome = gb::test::GameProcess::Run(GB_GEARBRAWL_BIN, arguments, data.path(), work / "output.txt");
        auto text = gb::test::GameProcess::ReadFile(dump);
        return nlohmann::json::parse(text, nullptr, false);
    }

    gb::test::TempDir work;
    gb::test::TempDir data;
    gb::test::GameProcess::Outcome outcome;
};

TEST_F(DebugToolsBinaryTest, CurrencyCheatsAddAndRemoveAnyCurrency) {
    const auto fresh = Run({"--frames", "60"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const int spiders = fresh["wallet"].value("Spider", 0);
    const int bats = fresh["wallet"].value("CarBat", 0);

    const auto state = Run({"--frames", "400", "--debug-action", "Add Spider 7@1", "--debug-action", "Add CarBat 3",
                            "--debug-action", "Remove CarBat 1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(state["wallet"].value("Spider", -1), spiders + 7);
    EXPECT_EQ(state["wallet"].value("CarBat", -1), bats + 2);

    const auto emptied = Run({"--frames", "200", "--debug-action", "Remove Spider 1000@1"});
    EXPECT_EQ(emptied["wallet"].value("Spider", 0), 0) << "removing takes at most what is held";
    EXPECT_EQ(emptied["errors"], 0);
}

TEST_F(DebugToolsBinaryTest, ASaveResetAsksTwiceThenTheNextStartIsAFirstStart) {
    const auto fresh = Run({"--frames", "60"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    Run({"--frames", "900", "--debug-action", "Add Spider 5@1", "--debug-action", "Start level", "--debug-action",
         "Level complete", "--debug-action", "Next"});
    const auto played = Run({"--frames", "60"});
    ASSERT_EQ(played["level"]["number"], 2) << outcome.output;

    const auto unconfirmed = Run({"--frames", "200", "--debug-action", "Confirm reset save@1"});
    EXPECT_EQ(unconfirmed["level"]["number"], 2) << "a single press wipes nothing";

    Run({"--frames", "600", "--debug-action", "Reset save@1", "--debug-action", "Confirm reset save@1.5"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto restarted = Run({"--frames", "60"});
    EXPECT_EQ(restarted["level"]["number"], 1);
    EXPECT_EQ(restarted["wallet"], fresh["wallet"]);
}

}  // namespace
}  // namespace gb::debug::testing
