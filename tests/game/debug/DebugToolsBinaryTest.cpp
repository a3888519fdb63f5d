/*
 * Starts the game as a separate process with scripted debug actions and compares the JSON state it
 * dumps at exit. The tests chain several runs over one data directory, so a later run starts from
 * what an earlier one stored and the order of the runs matters. Run returns the dump, while the
 * exit code and output of that same run go into the shared outcome, which the following run
 * overwrites. Where the dump alone proves too little, the tests also look for exact lines in a log
 * file or read the preferences file from disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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
    // The arguments come in by value, so the flags appended here do not pile up in a list the
    // caller keeps. Text that is not JSON parses to a discarded value instead of throwing, but
    // indexing that value does throw. This is why the tests assert on the exit code, with the
    // output as the message, before they look inside the dump.
    nlohmann::json Run(std::vector<std::string> arguments) {
        const auto dump = work / "state.json";
        arguments.insert(arguments.end(), {"--headless", "--dump-state", dump.string()});
        outcome = gb::test::GameProcess::Run(GB_GEARBRAWL_BIN, arguments, data.path(), work / "output.txt");
        auto text = gb::test::GameProcess::ReadFile(dump);
        return nlohmann::json::parse(text, nullptr, false);
    }

    // Runs in one test share both directories: work takes the dump, output and log, data is what
    // the game keeps between starts. GoogleTest builds a new fixture for each test, so no test
    // starts from another's save.
    gb::test::TempDir work;
    gb::test::TempDir data;
    gb::test::GameProcess::Outcome outcome;
};

TEST_F(DebugToolsBinaryTest, CurrencyCheatsAddAndRemoveAnyCurrency) {
    // The amounts at a first start are the baseline, so the test does not depend on what a new
    // player is given; a currency missing from the dump counts as 0.
    const auto fresh = Run({"--frames", "60"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const int spiders = fresh["wallet"].value("Spider", 0);
    const int bats = fresh["wallet"].value("CarBat", 0);

    const auto state = Run({"--frames", "400", "--debug-action", "Add Spider 7@1", "--debug-action", "Add CarBat 3",
                            "--debug-action", "Remove CarBat 1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The default of -1 makes a missing currency fail, since the expected amounts here are sums
    // that start from 0 or more. CarBat gains 3 and loses 1, hence bats + 2.
    EXPECT_EQ(state["wallet"].value("Spider", -1), spiders + 7);
    EXPECT_EQ(state["wallet"].value("CarBat", -1), bats + 2);

    // This run starts from the spiders the one before added, so there is something to take away,
    // yet far less than 1000.
    const auto emptied = Run({"--frames", "200", "--debug-action", "Remove Spider 1000@1"});
    EXPECT_EQ(emptied["wallet"].value("Spider", 0), 0) << "removing takes at most what is held";
    EXPECT_EQ(emptied["errors"], 0);
}

TEST_F(DebugToolsBinaryTest, ASaveResetAsksTwiceThenTheNextStartIsAFirstStart) {
    const auto fresh = Run({"--frames", "60"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    // Moves the save away from a fresh one in both level and wallet; otherwise a reset that did
    // nothing could not be told from one that worked. The result is not checked here but by the
    // next start, which must report level 2.
    Run({"--frames", "900", "--debug-action", "Add Spider 5@1", "--debug-action", "Start level", "--debug-action",
         "Level complete", "--debug-action", "Next"});
    const auto played = Run({"--frames", "60"});
    ASSERT_EQ(played["level"]["number"], 2) << outcome.output;

    // The confirmation is sent without the request before it, so the save has to survive.
    const auto unconfirmed = Run({"--frames", "200", "--debug-action", "Confirm reset save@1"});
    EXPECT_EQ(unconfirmed["level"]["number"], 2) << "a single press wipes nothing";

    Run({"--frames", "600", "--debug-action", "Reset save@1", "--debug-action", "Confirm reset save@1.5"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The reset is judged from a separate start, which shows what is on disk and not just what the
    // resetting process held in memory.
    const auto restarted = Run({"--frames", "60"});
    EXPECT_EQ(restarted["level"]["number"], 1);
    EXPECT_EQ(restarted["wallet"], fresh["wallet"]);
}

// The quality page's choices reach the dump, hold across a restart, and a value the game cannot
// take is refused with a line that says why while the last good choice stays.
TEST_F(DebugToolsBinaryTest, QualityChoicesHoldAcrossRestartsAndRefuseBadValues) {
    // Compared as a whole object, so a setting added to the dump's quality section has to be added
    // here too.
    const nlohmann::json chosen = {{"scale", 0.5}, {"shadows", false}, {"effects", false}, {"targetFrameRate", 30}};
    const auto state =
        Run({"--frames", "150", "--debug-action", "Resolution scale 0.5@1", "--debug-action", "Shadows off@1",
             "--debug-action", "Effects off@1", "--debug-action", "Target frame rate 30@1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(state["quality"], chosen);

    // No debug action is passed, so the choices can come only from what the previous run stored.
    const auto restarted = Run({"--frames", "60"});
    EXPECT_EQ(restarted["quality"], chosen) << "the choices are kept in the preferences";

    struct Refusal {
        std::string action;
        std::string line;
    };
    // The expected lines end with the value that stays in force, so the table depends on the first
    // run having set 0.5, off, off and 30. The scale cases sit on both sides of the range: 0 is
    // already too low, 1.5 too high, and "half" is no number.
    const std::vector<Refusal> refusals = {
        {"Resolution scale 0",
         "Resolution scale \"0\" refused: it must be a number above 0 and at most 1; it stays 0.5"},
        {"Resolution scale 1.5",
         "Resolution scale \"1.5\" refused: it must be a number above 0 and at most 1; it stays 0.5"},
        {"Resolution scale -1",
         "Resolution scale \"-1\" refused: it must be a number above 0 and at most 1; it stays 0.5"},
        {"Resolution scale half",
         "Resolution scale \"half\" refused: it must be a number above 0 and at most 1; it stays 0.5"},
        {"Target frame rate 45", "Target frame rate \"45\" refused: it must be one of 30, 60 and 120; it stays 30"},
        {"Target frame rate 0", "Target frame rate \"0\" refused: it must be one of 30, 60 and 120; it stays 30"},
        {"Shadows maybe", "Shadows \"maybe\" refused: it must be on or off; it stays off"},
        {"Effects 1", "Effects \"1\" refused: it must be on or off; it stays off"},
    };
    std::vector<std::string> arguments = {"--frames", "150", "--log-file", (work / "log.txt").string()};
    for (const auto& refusal : refusals) arguments.insert(arguments.end(), {"--debug-action", refusal.action + "@1"});
    const auto refused = Run(arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(refused["quality"], chosen);
    const auto lines = gb::test::GameProcess::ReadLines(work / "log.txt");
    // The search matches whole lines, so the "W " in front is part of what is checked: a refusal
    // logged at another level would fail. The order of the lines is left open.
    for (const auto& refusal : refusals)
        EXPECT_NE(std::find(lines.begin(), lines.end(), "W " + refusal.line), lines.end()) << refusal.action;

    // Scale 1 is the upper end of the range and must be accepted. The JSON comparison treats 1 and
    // 1.0 as equal, so the way the dump writes the number does not matter.
    const auto back =
        Run({"--frames", "150", "--debug-action", "Resolution scale 1@1", "--debug-action", "Shadows on@1",
             "--debug-action", "Effects on@1", "--debug-action", "Target frame rate 60@1"});
    EXPECT_EQ(back["quality"],
              (nlohmann::json{{"scale", 1}, {"shadows", true}, {"effects", true}, {"targetFrameRate", 60}}));
}

// A preferences file edited by hand cannot break the renderer: a stored value the game does not
// take goes back to its default, saying so.
TEST_F(DebugToolsBinaryTest, StoredQualityValuesThatAreNotValidGoBackToTheirDefaults) {
    // This first run also makes the game write the preferences file that is edited below.
    ASSERT_EQ(Run({"--frames", "30"})["quality"]["scale"], 1) << outcome.output;
    const auto preferences = data.path() / "prefs.json";
    auto stored = nlohmann::json::parse(gb::test::GameProcess::ReadFile(preferences));
    ASSERT_EQ(stored["local:resolutionScale"], "1");
    // Values are stored as strings, and the two replacements are bad in different ways: "7" is a
    // number out of range, "fast" is no number.
    stored["local:resolutionScale"] = "7";
    stored["local:targetFrameRate"] = "fast";
    // The temporary stream closes at the end of the statement, so the edit is on disk before the
    // game starts again.
    std::ofstream(preferences) << stored.dump();

    const auto state = Run({"--frames", "30", "--log-file", (work / "log.txt").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(state["quality"]["scale"], 1);
    EXPECT_EQ(state["quality"]["targetFrameRate"], 60);
    const auto lines = gb::test::GameProcess::ReadLines(work / "log.txt");
    for (const char* line : {"W The stored quality setting \"resolutionScale\" is not valid; it is back to 1",
                             "W The stored quality setting \"targetFrameRate\" is not valid; it is back to 60"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // Read again from disk, since a correct dump would not show whether the bad value was still
    // stored.
    stored = nlohmann::json::parse(gb::test::GameProcess::ReadFile(preferences));
    EXPECT_EQ(stored["local:resolutionScale"], "1") << "the default is stored in the bad value's place";
}

}  // namespace
}  // namespace gb::debug::testing
