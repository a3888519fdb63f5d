/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, output,
 * state dump, log and save file. A Session holds the folder for one test: arguments go in through
 * Run, and the files the game leaves there are read back afterwards. The tests script play through
 * debug actions and cover start-up, progress and saving, the windows, build targets and refused
 * command lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/saves/SaveDocument.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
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
    // Every call uses the same data folder, so a second Run on one Session acts as a restart of
    // the game with its save. Start a new Session, or delete the folder, for a fresh game.
    Outcome Run(const Lines& arguments) {
        return GameProcess::Run(GB_GEARBRAWL_BIN, arguments, dir / "data", dir / "output.txt");
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Needs a run that was given `--dump-state` with this same path. Text that is not JSON throws
    // and fails the test.
    nlohmann::json State() const { return nlohmann::json::parse(GameProcess::ReadFile(dir / "state.json")); }
    // Returns every matching line rather than the first, so comparing with a list of one also
    // catches a line that was logged twice.
    Lines ActiveModulesLines() const {
        Lines found;
        for (auto& line : GameProcess::ReadLines(dir / "log.txt"))
            if (line.find("Active modules ordered by priority") != std::string::npos) found.push_back(line);
        return found;
    }

    gb::test::TempDir dir;
};

// The game's modules in installation order: the phone ad network and analytics platforms install
// on phones only, the fake ad network and the debug-log platform and the debug tools in debug builds only.
std::string Modules(bool phone, bool debug) {
    // The order counts, because the result is compared with the whole logged line. Each part but
    // the last ends in a comma and a space: Modules(false, false) ends in "Game.LevelBased,
    // Game.Gearbrawl".
    std::string modules =
        "Corvane.Core, Corvane.Configs, Corvane.Analytics, Game.Analytics, Corvane.DebugPanel, Corvane.Saves, "
        "Corvane.Sound, Game.Flow, Corvane.Advertising, Corvane.Ui, Corvane.Wallet, Kestrow.Input, Game.LevelBased, ";
    if (phone)
        modules +=
            "Corvane.Advertising.ApplovinMax, Corvane.Analytics.YandexMetricaPlatform, Corvane.Analytics.AppsFlyer, Corvane.Analytics.Facebook, "
            "Corvane.Analytics.Firebase, ";
    if (debug) modules += "Corvane.Analytics.DebugLog, ";
    return modules + (debug ? "Game.Gearbrawl, Game.DebugTools, Corvane.Advertising.FakeAds" : "Game.Gearbrawl");
}
// What a run without `--build` and `--platform` should list: the editor platform in a debug build.
const std::string kAllModules = Modules(false, true);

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
    // Error lines in the log start with "E ", information lines with "I ".
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt")) EXPECT_FALSE(line.starts_with("E ")) << line;
}

// Reads the blocks of the session's encrypted save file.
saves::SaveDocument ReadSave(const Session& session) {
    // This runs in the test's own process, so the resource root has to be set here before the
    // encryption settings can be loaded. They must match the ones the game saved with, or the file
    // cannot be unpacked.
    engine::scene::Resources::SetRoot(GB_ASSETS_DIR);
    const auto settings =
        engine::scene::Resources::Load<saves::SaveEncryptionSettings>(saves::SaveEncryptionSettings::kSettingsPath);
    const saves::SavePacker packer(*settings);
    auto document = packer.Unpack(GameProcess::ReadFile(session.dir / "data" / "save.dat"));
    if (!document) throw std::runtime_error("save.dat holds no save");
    return *document;
}

TEST(GearbrawlBinaryTest, TwoLevelsWonFromHomeAreSavedAndRewarded) {
    Session session;
    Lines arguments{"--headless", "--frames", "900", "--dump-state", session.Path("state.json"),
                    "--log-file", session.Path("log.txt")};
    // Each step becomes its own `--debug-action` option, and the steps are listed in the order
    // they should happen: both levels are started, completed and left through Next.
    for (const char* step : {"Start level@1", "Level complete", "Next", "Start level", "Level complete", "Next"})
        arguments.insert(arguments.end(), {"--debug-action", step});

    const Outcome outcome = session.Run(arguments);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["errors"], 0);
    // Two levels are won, so the number has moved on to 3, in the dump and in the save alike.
    EXPECT_EQ(state["level"]["number"], 3);
    EXPECT_EQ(state["level"]["id"], "Meadow_1");
    EXPECT_EQ(state["level"]["area"], "Area_Meadow");
    EXPECT_EQ(state["level"]["state"], "Completed");
    EXPECT_EQ(state["level"]["tutorial"], false);
    EXPECT_EQ(state["attempts"], (nlohmann::json{{"current", 0}, {"overall", 2}}));
    // The first tutorial level grants the Bat crystal; the second grants nothing.
    EXPECT_EQ(state["wallet"]["Bat"], 1);

    const saves::SaveDocument save = ReadSave(session);
    // Find gives a null pointer for a block that is not there, so this must stop the test before
    // the next line dereferences it.
    ASSERT_NE(save.Find("LevelSave"), nullptr);
    EXPECT_EQ((*save.Find("LevelSave"))["Level"], 3);
    ASSERT_NE(save.Find("LastAttemptSave"), nullptr);
    EXPECT_EQ((*save.Find("LastAttemptSave"))["OverallStartedLevels"], 2);

    Lines loading;
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt"))
        if (line.find("Loading level") != std::string::npos) loading.push_back(line);
    // Two loads, not three: level 3 is already the current number but has not been loaded. The
    // space before the closing tag is part of the logged text.
    EXPECT_EQ(loading, (Lines{"I <color=green>Loading level 1 with id: Tutorial_1, area: Area_Meadow </color>",
                              "I <color=green>Loading level 2 with id: Tutorial_2, area: Area_Meadow </color>"}));
}

TEST(GearbrawlBinaryTest, ALevelFailedAndRestartedIsUnderWayAgain) {
    Session session;
    Lines arguments{"--headless", "--frames", "900", "--dump-state", session.Path("state.json")};
    // Failing must not move the progress on: after the restart the number is still 1.
    for (const char* step : {"Start level@1", "Level fail", "Restart"})
        arguments.insert(arguments.end(), {"--debug-action", step});

    const Outcome outcome = session.Run(arguments);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["level"]["state"], "Started");
    EXPECT_EQ(state["level"]["number"], 1);
    EXPECT_EQ(state["errors"], 0);
}

TEST(GearbrawlBinaryTest, ProgressSurvivesARestart) {
    Session session;
    Lines first{"--headless", "--frames", "500", "--debug-action", "Start level@1", "--debug-action", "Level complete",
                "--debug-action", "Next"};
    ASSERT_EQ(session.Run(first).exitCode, 0);

    // This run performs no actions, so the level, the attempt and the Bat it reports can only come
    // from the first run's save.
    const Outcome outcome =
        session.Run({"--headless", "--frames", "60", "--dump-state", session.Path("state.json")});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["level"]["number"], 2);
    EXPECT_EQ(state["level"]["id"], "Tutorial_2");
    EXPECT_EQ(state["level"]["tutorial"], true);
    EXPECT_EQ(state["attempts"]["overall"], 1);
    EXPECT_EQ(state["wallet"]["Bat"], 1);
}

TEST(GearbrawlBinaryTest, ARealTimeHeadlessRunKeepsToTheWallClock) {
    Session session;
    const Outcome outcome =
        session.Run({"--headless", "--realtime", "--frames", "120", "--dump-state", session.Path("state.json")});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // 120 frames at 60 a second take two seconds of game time; pacing can only add to that, so half
    // of it is a bound no busy machine can miss. Unpaced, the frames were over in a quarter second.
    EXPECT_GE(session.State()["time"].get<double>(), 1.0);
}

TEST(GearbrawlBinaryTest, ADataFolderThatCannotBeWrittenIsToldOnceAndTheRunFailsAtTheEnd) {
    Session session;
    // A plain file takes the folder's place, which makes every attempt to write into it fail with
    // "Not a directory", whatever rights the user running the test has.
    const auto notAFolder = session.dir / "data";
    std::ofstream(notAFolder) << "a file where the data folder should be";

    const Outcome outcome = GameProcess::Run(GB_GEARBRAWL_BIN,
                                             {"--headless", "--frames", "600", "--dump-state",
                                              session.Path("state.json"), "--log-file", session.Path("log.txt")},
                                             notAFolder, session.dir / "output.txt");

    // The run lasts to its end and still dumps its state, yet the exit code reports that saving
    // failed.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_EQ(session.State()["activeScene"], "Game") << "the game is played without saving";
    Lines errors;
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt"))
        if (line.starts_with("E ")) errors.push_back(line);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "E The data directory " + notAFolder.string() +
                                  " cannot be written (Not a directory): the game goes on without saving");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), errors.front()), 1) << "said once";
    EXPECT_EQ(errors.back(), "E The game could not be saved to " + notAFolder.string());
    // The session has 600 frames, so an error repeated on each of them would go far past this
    // bound.
    EXPECT_LE(errors.size(), 10u) << "not a line per frame";
}

// The acceptance path: a level played from home by tapping the windows' buttons.
TEST(GearbrawlBinaryTest, ALevelIsPlayedThroughItsWindows) {
    Session session;
    // Each call overwrites the same state and log files, so they describe the latest run only. The
    // exit code is checked with EXPECT because ASSERT returns without a value, which a lambda
    // returning the state does not allow.
    auto run = [&session](const std::string& frames, const Lines& steps) {
        Lines arguments{"--headless", "--frames", frames, "--dump-state", session.Path("state.json"),
                        "--log-file", session.Path("log.txt")};
        for (const auto& step : steps) arguments.insert(arguments.end(), {"--debug-action", step});
        const Outcome outcome = session.Run(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        return session.State();
    };
    // The level is completed but its window is left open, so the number is still 1; only the tap
    // on Next below moves it to 2.
    const Lines won{"Tap CraftingWindow/Start@2", "Level complete@6"};
    nlohmann::json state = run("600", won);
    EXPECT_EQ(state["windows"], nlohmann::json::array({"LevelCompletedWindow"}));
    EXPECT_EQ(state["level"]["number"], 1);

    // A second tap while the window fades out finds the window leaving and changes nothing.
    Lines next = won;
    next.insert(next.end(), {"Tap LevelCompletedWindow/Next@9", "Tap LevelCompletedWindow/Next@9.1"});
    // Without this the run would continue from the previous one's save, and the script, written
    // for a first start, would meet another state.
    std::filesystem::remove_all(session.dir / "data");
    state = run("720", next);
    EXPECT_EQ(state["windows"], nlohmann::json::array({"CraftingWindow"}));
    EXPECT_EQ(state["level"]["number"], 2);
    EXPECT_EQ(state["errors"], 0);
    // One level was started in this session; the second tap on Next must not have started another.
    EXPECT_EQ(state["attempts"]["overall"], 1);

    std::filesystem::remove_all(session.dir / "data");
    // No element has this name. The tap must log exactly one error, leave the window as it was and
    // let the run finish with exit code 0.
    state = run("300", {"Tap CraftingWindow/Begin@2"});
    EXPECT_EQ(state["errors"], 1);
    EXPECT_EQ(state["windows"], nlohmann::json::array({"CraftingWindow"}));
    const auto lines = GameProcess::ReadLines(session.dir / "log.txt");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "E Tap: there is no UI element at \"CraftingWindow/Begin\""),
              lines.end());
}

// The first two fields are spelled as on the command line, the dumped ones as the state file
// writes them: "ios" comes back as "IOS".
struct TargetCase {
    std::string build;
    std::string platform;
    std::string dumpedBuild, dumpedPlatform;
    std::string modules;
};
// GoogleTest finds this by its name and argument type and uses it to show a parameter as, say,
// "debug/android" instead of raw bytes. It has to stay in the same namespace as TargetCase.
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
    EXPECT_EQ(state["build"], GetParam().dumpedBuild);
    EXPECT_EQ(state["platform"], GetParam().dumpedPlatform);
    EXPECT_EQ(state["activeScene"], "Game");
    EXPECT_EQ(state["gameStarted"], true);
    // A phone build without the ad network's settings says so, once, and plays on without ads.
    const bool phone = GetParam().platform != "editor";
    EXPECT_EQ(state["errors"], phone ? 1 : 0);
    // The platform is asked before the build: a debug build for android expects the phone provider
    // although the fake ads module is active there too. The fake one is left for debug builds in
    // the editor, and a release build in the editor has no ads.
    EXPECT_EQ(state["ads"]["provider"], phone                       ? "ApplovinMaxAdProvider"
                                        : GetParam().build == "debug" ? "FakeAdProvider"
                                                                      : "UnavailableAdProvider");
    // A first run stores the platform's own sound switches: iOS starts with the music off.
    EXPECT_EQ(state["sound"]["music"], GetParam().platform != "ios");
    EXPECT_EQ(state["sound"]["sound"], true);
    EXPECT_EQ(state["sound"]["vibrations"], true);
    EXPECT_EQ(state["quality"],
              (nlohmann::json{{"scale", 1}, {"shadows", true}, {"effects", true}, {"targetFrameRate", 60}}))
        << "every target starts with the full look at 60 frames a second";
}

// Each row names the modules its target must run (the phone analytics platforms on phones, the
// debug-log platform in debug builds), and the dumped target shows the options reached the game.
INSTANTIATE_TEST_SUITE_P(Targets, BuildTargetTest,
                         ::testing::Values(TargetCase{"debug", "editor", "Debug", "Editor", Modules(false, true)},
                                           TargetCase{"debug", "android", "Debug", "Android", Modules(true, true)},
                                           TargetCase{"release", "editor", "Release", "Editor", Modules(false, false)},
                                           TargetCase{"release", "android", "Release", "Android", Modules(true, false)},
                                           TargetCase{"release", "ios", "Release", "IOS", Modules(true, false)}));

class BadCommandLineTest : public ::testing::TestWithParam<Lines> {};

TEST_P(BadCommandLineTest, ExitsWithAUsageErrorAndRunsNothing) {
    Session session;
    Lines arguments = GetParam();
    // The dump is requested only to prove its absence: had the game run, the file would exist at
    // the end.
    arguments.insert(arguments.end(), {"--dump-state", session.Path("state.json")});

    const Outcome outcome = session.Run(arguments);

    // Exit code 2 stands for a wrong command line, unlike the 1 of a run that started and failed.
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("gearbrawl: "), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Usage: gearbrawl"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(session.Path("state.json")));
}

// The numeric rows cover text, negative values and overflow: 18446744073709551616 is 2 to the
// power of 64, one more than a 64-bit unsigned seed can hold. In the row with two actions the
// first is valid, so each action has to be checked before any of them runs.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadCommandLineTest,
    ::testing::Values(Lines{"--bogus"}, Lines{"stray"}, Lines{"--frames", "abc"}, Lines{"--frames", "-1"},
                      Lines{"--frames", "99999999999"}, Lines{"--seed", "-5"}, Lines{"--seed", "abc"},
                      Lines{"--seed", "99999999999999999999999"}, Lines{"--seed", "18446744073709551616"},
                      Lines{"--headless", "--debug-action", "Bogus thing"},
                      Lines{"--headless", "--debug-action", "Start level", "--debug-action", "Choose level x"},
                      Lines{"--build", "beta"}, Lines{"--platform", "pc"}, Lines{"--assets", "/nonexistent/gearbrawl"},
                      Lines{"--log-file", "/nonexistent/gearbrawl/log.txt"}));

}  // namespace
}  // namespace gb::e2e
