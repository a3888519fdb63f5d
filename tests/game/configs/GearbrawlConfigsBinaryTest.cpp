/*
 * Starts the built game as a separate headless process and judges its configuration start-up from
 * outside, by exit code, console output, log file and JSON state dump. A GameRun does the whole
 * run in its constructor, so a test only reads results afterwards. Whatever the game talks to,
 * such as the local HTTP server, must therefore be set up before the GameRun is constructed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::configs::test {
namespace {

// One headless run of the built game with its own data folder, its state dump and its raw log.
struct GameRun {
    // The extra arguments go after the fixed ones. The process has ended when the constructor
    // returns, because its exit code is copied here.
    explicit GameRun(const std::vector<std::string>& extra) {
        std::vector<std::string> arguments{"--headless", "--frames", "120", "--dump-state", (dir / "state.json").string(),
                                           "--log-file", (dir / "log.txt").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        auto outcome = gb::test::GameProcess::Run(GB_GEARBRAWL_BIN, arguments, dir / "data", dir / "output.txt");
        exitCode = outcome.exitCode;
        output = outcome.output;
    }
    // The parser throws on text that is not JSON, so tests assert a zero exit code before they
    // call this.
    nlohmann::json State() const { return nlohmann::json::parse(gb::test::GameProcess::ReadFile(dir / "state.json")); }
    // rfind with position 0 can match only at the start of the line, so it is a prefix test: "E
    // disk" is kept, "NOTE disk" is not.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (auto& line : gb::test::GameProcess::ReadLines(dir / "log.txt"))
            if (line.rfind("E ", 0) == 0) errors.push_back(line);
        return errors;
    }

    // State() and ErrorLines() read their files from here after the constructor, so the folder has
    // to live as long as the run.
    gb::test::TempDir dir;
    int exitCode = -1;
    std::string output;
};

TEST(GearbrawlConfigsBinaryTest, AStartWithoutARemoteAddressServesTheShippedFilesWithoutAnError) {
    GameRun run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Comparing with an empty list, not calling empty(), makes a failure print the offending
    // lines.
    EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{});
    const auto state = run.State();
    // Indexing a const JSON object with an absent key is undefined behaviour, so its presence is
    // asserted first.
    ASSERT_TRUE(state.contains("configs")) << state.dump(2);
    const auto& configs = state["configs"];
    EXPECT_TRUE(configs["applied"]);
    for (const auto& [object, properties] : configs["settings"].items())
        for (const auto& [property, entry] : properties.items())
            EXPECT_EQ(entry["from"], "Resources Configs") << object << "." << property;
    EXPECT_EQ(state["errors"], 0);
}

TEST(GearbrawlConfigsBinaryTest, RemoteValuesFromTheCommandLineAddressWin) {
    gb::test::LocalHttpServer server;
    // The template sets only "names", and its value is a string that itself holds JSON.
    // LevelsOrder is left out on purpose of the answer, so it must still come from the shipped
    // files.
    server.Set("/rc", {200, R"({"parameters": {"names": {"defaultValue": {"value": "[\"Remote Rita\"]"}}}})"});
    GameRun run({"--remote-config", server.Url("/rc")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{});
    const auto state = run.State();
    const auto& settings = state["configs"]["settings"];
    EXPECT_EQ(settings["LevelBasedConfigs"]["Names"]["from"], "Firebase Remote Configs");
    EXPECT_EQ(settings["LevelBasedConfigs"]["LevelsOrder"]["from"], "Resources Configs");
    EXPECT_GE(server.requests(), 1);
}

TEST(GearbrawlConfigsBinaryTest, AnUnusableRemoteAddressIsRefusedBeforeTheGameStarts) {
    GameRun run({"--remote-config", "file:///etc/passwd"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("only http and https are supported"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace gb::configs::test
