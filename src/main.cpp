// gearbrawl: runs the game in a window, or headless for tests, simulations and benchmarks.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>

#include "engine/app/Engine.h"
#include "engine/app/HapticDevice.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/StateDump.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Url.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "game/Gearbrawl.h"
#include "game/autoplay/AutoplayBindings.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/analytics/EventStore.h"
#include "game/configs/sdk/HttpRemoteConfig.h"
#include "game/debug/DebugActionScript.h"
#include "game/replay/InputPlayer.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/Replay.h"

namespace {
using gb::engine::core::Log;

// The options as parsed, with the values that hold when an option is absent. The optional fields
// tell "not given" from any given value: a seed of 0 is a real seed. For the file names an empty
// string means not given, and for frames and levels 0 does.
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
    std::vector<std::string> debugActions;
    std::optional<std::string> remoteConfig;
    std::optional<std::string> analyticsUrl;
    std::string screenshot;
    int screenshotFrame = 60;
    std::string window = "540x960";
    bool autoplay = false;
    int levels = 0;
    std::string record;
    std::string replay;
};

// The largest window side --window accepts, in screen coordinates.
constexpr int kMaxWindowSide = 8192;

// "WxH": two whole numbers from 1 to kMaxWindowSide.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    // Refuses a missing separator and an empty side, so both substrings below hold at least one
    // character. A second "x", as in "1x2x3", stays in the height and fails the digit check.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    std::string w = text.substr(0, x), h = text.substr(x + 1);
    auto digits = [](const std::string& s) {
        // Five digits at most keep std::stoi from overflowing: 99999 still converts and is then
        // refused by the range check. Leading zeros count, so "00540" passes and "000540" does
        // not.
        return s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(w) || !digits(h)) return false;
    // Both outputs are written before the range check, so they may hold refused values when the
    // result is false.
    width = std::stoi(w);
    height = std::stoi(h);
    return width >= 1 && height >= 1 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// Headless runs without --frames stop after this many frames (ten seconds of game time).
constexpr int kDefaultHeadlessFrames = 600;
// An autoplayed run of N levels without --frames may take this many frames per level (90 s of
// game time), so a level that never ends cannot keep it going for ever.
constexpr int kFramesPerAutoplayedLevel = 5400;

// Digits only, and no more than `largest`: the conversion would otherwise take "-5" as a huge
// number, or cut a number too large for its option down to some other value.
CLI::Validator WholeNumberUpTo(std::uint64_t largest) {
    return CLI::Validator(
        [largest](std::string& text) -> std::string {
            // from_chars reports an error when the text exceeds 64 bits, and the comparison with
            // `largest` catches the rest: for a limit of 2147483647, "2147483648" converts but is
            // refused. An empty text fails digitsOnly. CLI11 takes an empty returned string as
            // success.
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (digitsOnly && error == std::errc() && stop == end && value <= largest) return {};
            return "Value " + text + " is not a whole number from 0 to " + std::to_string(largest);
        },
        "UINT");
}

// Takes the first variable that is set and not empty, XDG_DATA_HOME before HOME. With neither, the
// folder is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/gearbrawl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/gearbrawl";
    return "gearbrawl-data";
}

// Expects the object StateDump::Collect makes: indexing a const json does not add a missing key,
// so apart from "modules", which falls back to an empty list, every key read here must be present.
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

// Runs in a fixed order: parse the options, open the log, settle what a replay or recording needs,
// hand the settings to the game, choose a platform, run the engine in its own block, then write
// the results. A bad command line returns 2; a failed run returns 1.
int main(int argc, char** argv) {
    CommandLine options;
    CLI::App cli("Gearbrawl: a one-finger arcade car-battle game", "gearbrawl");
    cli.add_flag("--headless", options.headless, "Run without a window, on the virtual clock");
    cli.add_flag("--realtime", options.realtime, "Headless, but on the wall clock");
    // Bounded by int because the value lands in an int field; a larger number is refused instead
    // of being cut down.
    cli.add_option("--frames", options.frames, "Stop after N frames (0: until closed)")
        ->check(WholeNumberUpTo(std::numeric_limits<int>::max()));
    cli.add_option("--seed", options.seed, "Seed of the global random generator")
        ->check(WholeNumberUpTo(std::numeric_limits<std::uint64_t>::max()));
    cli.add_option("--data-dir", options.dataDir, "Where saves, cache and preferences live");
    cli.add_option("--assets", options.assetsDir, "The game's data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--log-file", options.logFile, "Write every log line to FILE as 'I|W|E text'");
    cli.add_option("--dump-state", options.dumpState, "Write a JSON description of the game to FILE at exit");
    cli.add_option("--build", options.build, "Build type the modules see")->check(CLI::IsMember({"debug", "release"}));
    cli.add_option("--platform", options.platform, "Platform the modules see")
        ->check(CLI::IsMember({"editor", "android", "ios"}));
    cli.add_option("--debug-action", options.debugActions,
                   "Run a debug-panel action, NAME or NAME@SECONDS after the game scene starts (repeatable)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // Parsed here just to check the text: the step is dropped and made again after
                // parsing, once a replay has had its chance to supply the actions. Parse throws on
                // bad text, and the message becomes the validator's error.
                try {
                    gb::debug::DebugActionStep::Parse(text);
                    return std::string();
                } catch (const std::exception& e) {
                    return std::string(e.what());
                }
            },
            "NAME[@SECONDS]"));
    cli.add_option("--remote-config", options.remoteConfig,
                   "Fetch the remote configuration from URL (http or https) instead of the configured address")
        ->check(CLI::Validator(
            [](std::string& url) {
                std::string problem;
                // The parsed address is discarded; Parse leaves its reason in `problem`, which
                // becomes the error text. An empty string accepts the option.
                return gb::engine::net::Url::Parse(url, &problem) ? std::string() : "Unusable URL: " + problem;
            },
            "URL"));
    cli.add_option("--analytics-url", options.analyticsUrl,
                   "Upload the recorded analytics events to the collector at URL (http or https)")
        ->check(CLI::Validator(
            [](std::string& url) {
                std::string problem;
                return gb::engine::net::Url::Parse(url, &problem) ? std::string() : "Unusable URL: " + problem;
            },
            "URL"));
    // The returned pointer lets --screenshot-frame demand this option, so a frame number without a
    // file to write is refused.
    auto* screenshot = cli.add_option("--screenshot", options.screenshot, "Write frame N as a PNG to FILE, then quit");
    cli.add_option("--screenshot-frame", options.screenshotFrame, "The frame --screenshot writes (default 60)")
        ->check(CLI::Range(1, 1000000))
        ->needs(screenshot);
    cli.add_option("--window", options.window, "Window size in screen coordinates, WxH (default 540x960)")
        ->check(CLI::Validator(
            [](std::string& text) {
                int w = 0, h = 0;
                return ParseWindowSize(text, w, h)
                           ? std::string()
                           : "Value " + text + " is not a window size WxH from 1x1 to 8192x8192";
            },
            "WxH"));
    auto* autoplay = cli.add_flag("--autoplay", options.autoplay, "Play the game with nobody at the screen");
    cli.add_option("--levels", options.levels, "With --autoplay: stop after N finished levels")
        ->check(CLI::Range(1, 1000000))
        ->needs(autoplay);
    auto* record = cli.add_option("--record", options.record, "Write a replay of the run's input to FILE");
    // A replay brings its own seed and debug actions, so giving them as well is an error. --build
    // and --platform are not excluded, but the replay's values replace them below. The options
    // excluded by name must already have been added at this point.
    cli.add_option("--replay", options.replay, "Play the input of the replay FILE back")
        ->excludes(record)
        ->excludes(autoplay)
        ->excludes("--debug-action")
        ->excludes("--seed");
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
    // A replay says what the run started from; a recorded run must know its seed to write it down.
    gb::replay::Replay replay;
    if (!options.replay.empty()) {
        try {
            replay = gb::replay::Replay::Load(options.replay);
        } catch (const gb::Error& error) {
            Log::Error(std::string("Cannot play the replay: ") + error.what());
            Log::CloseFile();
            return 1;
        }
        // Recorded input fits the game data it was made with, so any difference in content stops
        // the run before the engine exists, and the log names each one.
        const auto differences = gb::replay::ContentHash::Of(options.assetsDir).DifferencesFrom(replay.content);
        if (!differences.empty()) {
            std::string named;
            for (const auto& difference : differences) named += (named.empty() ? "" : "; ") + difference;
            Log::Error("The replay was recorded with other game data and is not played: " + named);
            Log::CloseFile();
            return 1;
        }
        options.seed = replay.seed;
        options.debugActions = replay.debugActions;
        options.build = replay.build;
        options.platform = replay.platform;
        // An explicit --frames wins: a replay of 1800 frames run with --frames 600 stops at 600,
        // and without the option it runs all 1800.
        if (options.frames == 0) options.frames = replay.frames;
    } else if (!options.record.empty()) {
        // Two draws of 32 bits fill the 64-bit seed: draws of 1 and 2 give 4294967298. The first
        // is widened before the shift, since shifting a 32-bit value by 32 is undefined.
        if (!options.seed) options.seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
        // Fills in what is known before the run; the frame count follows once the engine has
        // stopped.
        replay.seed = *options.seed;
        replay.debugActions = options.debugActions;
        replay.build = options.build;
        replay.platform = options.platform;
        replay.content = gb::replay::ContentHash::Of(options.assetsDir);
    }
    // Seeded before the engine is built, so that start-up code already draws from the seeded
    // sequence. Without --seed, --record or --replay nothing is seeded here.
    if (options.seed) gb::engine::core::Random::Seed(*options.seed);
    // Shared with the autoplay bindings, so the report can still be read for the summary after the
    // engine is gone.
    auto autoplayReport = std::make_shared<gb::autoplay::AutoplayReport>();
    if (options.autoplay) gb::autoplay::AutoplayBindings::Enable({options.levels, autoplayReport});
    std::vector<gb::debug::DebugActionStep> steps;
    try {
        for (const auto& action : options.debugActions) steps.push_back(gb::debug::DebugActionStep::Parse(action));
    } catch (const std::exception& error) {
        // Only a replay's script gets here unchecked: the command line's was checked when parsed.
        Log::Error(std::string("Cannot play the replay's debug actions: ") + error.what());
        Log::CloseFile();
        return 1;
    }
    // The script and the overrides below are set through static calls, ahead of Boot, so they are
    // in place when the game starts.
    gb::debug::DebugActionScript::SetSteps(std::move(steps));
    if (options.remoteConfig) gb::configs::sdk::HttpRemoteConfig::SetUrlOverride(*options.remoteConfig);
    if (options.analyticsUrl) gb::analytics::EventStore::SetCollectorUrlOverride(*options.analyticsUrl);

    gb::engine::app::Engine::Options engineOptions;
    auto& info = engineOptions.info;
    info.dataDirectory = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    const std::string dataDirectory = info.dataDirectory.string();
    info.assetsDirectory = options.assetsDir;
    // Any text other than "release" gives Debug, and any other than "android" or "ios" gives
    // Editor. That also settles values taken from a replay, which the option checks above have not
    // seen.
    info.build = options.build == "release" ? gb::engine::core::BuildKind::Release : gb::engine::core::BuildKind::Debug;
    info.platform = options.platform == "android" ? gb::engine::core::PlatformKind::Android
                    : options.platform == "ios"   ? gb::engine::core::PlatformKind::IOS
                                                  : gb::engine::core::PlatformKind::Editor;
    // A window when a display can show one; an offscreen one (on the virtual clock when headless) when a
    // screenshot needs a picture; otherwise the run is headless.
    bool wantsPicture = !options.screenshot.empty();
    std::unique_ptr<gb::engine::app::SdlPlatform> window;
    // A headless run without a screenshot skips this block and creates no platform. A headless run
    // with one gets an offscreen window.
    if (!options.headless || wantsPicture) {
        gb::engine::app::SdlPlatform::Options windowOptions;
        // The result can be ignored: the option's check has accepted any given text, and the
        // default 540x960 passes as well.
        ParseWindowSize(options.window, windowOptions.width, windowOptions.height);
        windowOptions.offscreen = options.headless;
        std::string error;
        window = gb::engine::app::SdlPlatform::Create(windowOptions, error);
        // A requested picture makes a missing window fatal. Without one, the run carries on
        // headless and the reason is logged.
        if (!window && wantsPicture) {
            Log::Error("Cannot take a screenshot: " + error);
            return 1;
        }
        if (!window) {
            Log::Info("No window (" + error + "): running headless");
        } else if (!window->HasDisplay() && !wantsPicture) {
            Log::Info("No display: running headless");
            // Dropping the window makes the run count as headless below, just as if none had been
            // created.
            window.reset();
        }
    }
    // Having a window is not enough: one kept for a screenshot may be offscreen or have no
    // display, and such a run still counts as not windowed for the clock, the frame limit and the
    // haptics.
    bool windowed = window && !options.headless && window->HasDisplay();
    info.headless = !window;
    engineOptions.virtualTime = !windowed && !options.realtime;
    // The move leaves `window` null, so `windowed` and info.headless must be worked out before it.
    engineOptions.platform = std::move(window);
    int frames = options.frames;
    if (frames == 0 && options.autoplay && options.levels > 0) frames = options.levels * kFramesPerAutoplayedLevel;
    // Without a window nobody can close the game, so a limit is needed. It stretches to reach the
    // screenshot: frame 900 gives 900 frames, while the default frame 60 keeps 600. A windowed run
    // stays at 0 and goes on until closed.
    if (frames == 0 && !windowed) frames = std::max(kDefaultHeadlessFrames, wantsPicture ? options.screenshotFrame : 0);
    std::shared_ptr<const gb::engine::render::Screenshot::Outcome> shot;

    // Declared outside the block below because they carry the run's results past the engine's
    // destruction.
    nlohmann::json state;
    bool saved = true;
    int exitStatus = 0;
    {
        // The recorder and player are declared after the engine in this block, so they are
        // destroyed before it and never outlive the engine they were given.
        gb::engine::app::Engine engine(std::move(engineOptions));
        gb::engine::render::RenderDevice::Install(engine);
        // A sound driver named in the environment (SDL_AUDIODRIVER=disk records the mix) is used
        // headless too, so that what a run sounds like can be checked.
        gb::engine::audio::AudioDevice::Install(engine, windowed || std::getenv("SDL_AUDIODRIVER"));
        gb::engine::app::HapticDevice::Install(engine, windowed);
        if (wantsPicture)
            shot = gb::engine::render::Screenshot::Arm(engine, options.screenshot, options.screenshotFrame);
        std::optional<gb::replay::InputRecorder> recorder;
        std::optional<gb::replay::InputPlayer> player;
        // Attached before Boot, so that input can be recorded or played back from the start of the
        // run.
        if (!options.record.empty()) recorder.emplace(engine, replay);
        if (!options.replay.empty()) player.emplace(engine, replay);
        gb::Gearbrawl::Boot(engine);
        engine.Run(frames);
        replay.frames = engine.clock().frameCount();
        // The state is read after the last frame but before Shutdown, while the engine still holds
        // the game it describes.
        state = gb::engine::app::StateDump::Collect(engine);
        if (options.autoplay) state["autoplay"] = autoplayReport->ToJson();
        exitStatus = engine.exitStatus();
        saved = engine.Shutdown();
    }
    // A --debug-action naming no action is found once the game has added its actions: a usage error
    // like any other, so nothing is written.
    if (exitStatus == gb::debug::DebugActionScript::kUsageError) {
        std::cerr << "gearbrawl: --debug-action: the game has no such action (the log names them)\n" << cli.help();
        Log::CloseFile();
        return exitStatus;
    }
    if (!options.dumpState.empty()) {
        std::ofstream out(options.dumpState, std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write the state dump to " + options.dumpState);
            return 1;
        }
        out << state.dump(2) << "\n";
    }
    // A replay that cannot be saved marks the run as failed, but the summary is still printed.
    if (!options.record.empty() && !replay.Save(options.record)) exitStatus = 1;
    PrintSummary(state);
    if (options.autoplay) std::printf("%s", autoplayReport->Summary().c_str());
    // `shot` is null when no screenshot was asked for. `taken` tells a run that stopped too early
    // from a picture that was taken but not written.
    bool shotFailed = shot && !shot->written;
    if (shot && !shot->taken)
        Log::Error("The run ended before frame " + std::to_string(options.screenshotFrame) + ": no screenshot");
    if (!saved) Log::Error("The game could not be saved to " + dataDirectory);
    // Closed after the last possible error, so the log file receives the screenshot and save
    // failures too.
    Log::CloseFile();
    // Any failure becomes 1, whatever non-zero status the engine reported; a failed save or
    // screenshot counts even after an otherwise good run.
    return shotFailed || !saved || exitStatus != 0 ? 1 : 0;
}
