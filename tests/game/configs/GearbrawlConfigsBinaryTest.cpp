#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::configs::test {
namespace {

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One headless run of the built game with its own data folder, its state dump and its raw log.
struct GameRun {
    explicit GameRun(const std::vector<std::string>& extra) {
        std::string command = Quote(GB_GEARBRAWL_BIN) + " --headless --frames 120";
        command += " --data-dir " + Quote((dir / "data").string());
        command += " --dump-state " + Quote((dir / "state.json").string());
        command += " --log-file " + Quote((dir / "log.txt").string());
        for (const auto& argument : extra) command += " " + Quote(argument);
        command += " >" + Quote((dir / "output.txt").string()) + " 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        output = ReadFile(dir / "output.txt");
    }
    nlohmann::json State() const { return nlohmann::json::parse(ReadFile(dir / "state.json")); }
    std::vector<std::string> ErrorLines() const {
        std::ifstream in(dir / "log.txt");
        std::vector<std::string> errors;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("E ", 0) == 0) errors.push_back(line);
        return errors;
    }

    gb::test::TempDir dir;
    int exitCode = -1;
    std::string output;
};

TEST(GearbrawlConfigsBinaryTest, AStartWithoutARemoteAddressServesTheShippedFilesWithoutAnError) {
    GameRun run({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{});
    const auto state = run.State();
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
