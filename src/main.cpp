// gearbrawl: runs the game in a window, or headless for tests, simulations and benchmarks.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/app/Engine.h"
#include "engine/app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Gearbrawl.h"

namespace {
using gb::engine::core::Log;

struct CommandLine {
    bool headless = false;
    bool realtime = false;
    int frames = 0;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string assetsDir = GB_DEFAULT_ASSETS_DIR;
    std::string logFile;
    std::string dumpState;
    std::string build = "debug";
    std::string platform = "editor";
};

// Headless runs without --frames stop after this many frames (ten seconds of game time).
constexpr int kDefaultHeadlessFrames = 600;

// Digits only: the unsigned conversion would otherwise take "-5" as a huge number.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return {};
        return "Value " + text + " is not a non-negative whole number";
    },
    "UINT");

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/gearbrawl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/gearbrawl";
    return "gearbrawl-data";
}

void PrintSummary(const nlohmann::json& state) {
    std::string scenes, modules;
    for (auto& s : state["scenes"]) scenes += (scenes.empty() ? "" : ", ") + s.get<std::string>();
    for (auto& m : state.value("modules", nlohmann::json::array()))
        modules += (modules.empty() ? "" : ", ") + m.get<std::string>();
    std::printf("Gearbrawl session: %d frames (%.1f s of game time)\n", state["frame"].get<int>(),
                state["time"].get<double>());
    std::printf("  active scene: %s; loaded scenes: %s\n", state["activeScene"].get<std::string>().c_str(),
                scenes.c_str());
    std::printf("  modules: %s\n", modules.c_str());
    std::printf("  log: %zu errors, %zu warnings\n", state["errors"].get<std::size_t>(),
                state["warnings"].get<std::size_t>());
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    CLI::App cli("Gearbrawl: a one-finger arcade car-battle game", "gearbrawl");
    cli.add_flag("--headless", options.headless, "Run without a window, on the virtual clock");
    cli.add_flag("--realtime", options.realtime, "Headless, but on the wall clock");
    cli.add_option("--frames", options.frames, "Stop after N frames (0: until closed)")->check(kWholeNumber);
    cli.add_option("--seed", options.seed, "Seed of the global random generator")->check(kWholeNumber);
    cli.add_option("--data-dir", options.dataDir, "Where saves, cache and preferences live");
    cli.add_option("--assets", options.assetsDir, "The game's data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--log-file", options.logFile, "Write every log line to FILE as 'I|W|E text'");
    cli.add_option("--dump-state", options.dumpState, "Write a JSON description of the game to FILE at exit");
    cli.add_option("--build", options.build, "Build type the modules see")
        ->check(CLI::IsMember({"debug", "release"}));
    cli.add_option("--platform", options.platform, "Platform the modules see")
        ->check(CLI::IsMember({"editor", "android", "ios"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "gearbrawl: " << error.what() << "\n" << cli.help();
        return 2;
    }

    // A log file that cannot be written is a bad value like any other: nothing runs.
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile)) {
        std::cerr << "gearbrawl: --log-file: cannot write " << options.logFile << "\n" << cli.help();
        return 2;
    }
    if (options.seed) gb::engine::core::Random::Seed(*options.seed);

    gb::engine::app::Engine::Options engineOptions;
    auto& info = engineOptions.info;
    info.dataDirectory = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    info.assetsDirectory = options.assetsDir;
    info.build = options.build == "release" ? gb::engine::core::BuildKind::Release : gb::engine::core::BuildKind::Debug;
    info.platform = options.platform == "android" ? gb::engine::core::PlatformKind::Android
                    : options.platform == "ios"   ? gb::engine::core::PlatformKind::IOS
                                                  : gb::engine::core::PlatformKind::Editor;
    // Until the windowed platform is built, every run is headless.
    info.headless = true;
    engineOptions.virtualTime = !options.realtime;
    int frames = options.frames;
    if (frames == 0 && info.headless) frames = kDefaultHeadlessFrames;

    nlohmann::json state;
    {
        gb::engine::app::Engine engine(std::move(engineOptions));
        gb::Gearbrawl::Boot(engine);
        engine.Run(frames);
        state = gb::engine::app::StateDump::Collect(engine);
    }
    if (!options.dumpState.empty()) {
        std::ofstream out(options.dumpState, std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write the state dump to " + options.dumpState);
            return 1;
        }
        out << state.dump(2) << "\n";
    }
    PrintSummary(state);
    Log::CloseFile();
    return 0;
}
