#include <gtest/gtest.h>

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

// The game's modules in installation order: the phone analytics platforms install on phones
// only, the debug-log platform in debug builds only.
std::string Modules(bool phone, bool debug) {
    std::string modules =
        "Corvane.Core, Corvane.Configs, Corvane.Analytics, Game.Analytics, Corvane.DebugPanel, Corvane.Saves, "
        "Game.Flow, Corvane.Ui, Corvane.Wallet, Kestrow.Input, Game.LevelBased, ";
    if (phone)
        modules +=
            "Corvane.Analytics.YandexMetricaPlatform, Corvane.Analytics.AppsFlyer, Corvane.Analytics.Facebook, "
            "Corvane.Analytics.Firebase, ";
    if (debug) modules += "Corvane.Analytics.DebugLog, ";
    return modules + "Game.Gearbrawl";
}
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
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt")) EXPECT_FALSE(line.starts_with("E ")) << line;
}

// Reads the blocks of the session's encrypted save file.
saves::SaveDocument ReadSave(const Session& session) {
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
    for (const char* step : {"Start level@1", "Level complete", "Next", "Start level", "Level complete", "Next"})
        arguments.insert(arguments.end(), {"--debug-action", step});

    const Outcome outcome = session.Run(arguments);

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json state = session.State();
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["level"]["number"], 3);
    EXPECT_EQ(state["level"]["id"], "Meadow_1");
    EXPECT_EQ(state["level"]["area"], "Area_Meadow");
    EXPECT_EQ(state["level"]["state"], "Completed");
    EXPECT_EQ(state["level"]["tutorial"], false);
    EXPECT_EQ(state["attempts"], (nlohmann::json{{"current", 0}, {"overall", 2}}));
    // The first tutorial level grants the Bat crystal; the second grants nothing.
    EXPECT_EQ(state["wallet"]["Bat"], 1);

    const saves::SaveDocument save = ReadSave(session);
    ASSERT_NE(save.Find("LevelSave"), nullptr);
    EXPECT_EQ((*save.Find("LevelSave"))["Level"], 3);
    ASSERT_NE(save.Find("LastAttemptSave"), nullptr);
    EXPECT_EQ((*save.Find("LastAttemptSave"))["OverallStartedLevels"], 2);

    Lines loading;
    for (auto& line : GameProcess::ReadLines(session.dir / "log.txt"))
        if (line.find("Loading level") != std::string::npos) loading.push_back(line);
    EXPECT_EQ(loading, (Lines{"I <color=green>Loading level 1 with id: Tutorial_1, area: Area_Meadow </color>",
                              "I <color=green>Loading level 2 with id: Tutorial_2, area: Area_Meadow </color>"}));
}

TEST(GearbrawlBinaryTest, ProgressSurvivesARestart) {
    Session session;
    Lines first{"--headless", "--frames", "500", "--debug-action", "Start level@1", "--debug-action", "Level complete",
                "--debug-action", "Next"};
    ASSERT_EQ(session.Run(first).exitCode, 0);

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
                         ::testing::Values(TargetCase{"debug", "android", Modules(true, true)},
                                           TargetCase{"release", "android", Modules(true, false)},
                                           TargetCase{"release", "ios", Modules(true, false)},
                                           TargetCase{"release", "editor", Modules(false, false)}));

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
