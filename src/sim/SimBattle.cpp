/*
 * Plays one battle from a BattleSpec to a BattleOutcome and turns both into JSON. FightBattle puts
 * the request into BattleSetup's static state, boots the game with autoplay enabled for one level,
 * runs it for a bounded number of frames, then reads the result from the autoplay report and from
 * the kills and starts that BattleSetup gathered. That state belongs to the process, so battles in
 * one process must follow one another, not overlap.
 */
#include "sim/SimBattle.h"

#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Gearbrawl.h"
#include "game/autoplay/AutoplayBindings.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/core/ModuleRegistry.h"
#include "sim/BattleSetup.h"
#include "sim/SimInstaller.h"

namespace gb::sim {
namespace {
// Start-up, home and a fight of up to a hundred seconds of game time.
constexpr int kBattleFrames = 7200;

// The types and the module go into process-wide registries, while FightBattle may be called
// repeatedly; the static flag makes later calls do nothing.
void RegisterOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Gearbrawl::RegisterTypes();
    core::ModuleRegistry::Application().Register<SimInstaller>();
}
}  // namespace

// A level battle leaves out the car types, so the presence of "duel" tells the two kinds apart.
nlohmann::json BattleSpec::ToJson() const {
    if (kind == Kind::Duel) return {{"duel", {first, second}}, {"level", levelNumber}, {"seed", seed}};
    return {{"level", levelNumber}, {"seed", seed}};
}

nlohmann::json BattleOutcome::ToJson() const {
    nlohmann::json json{{"finished", finished}, {"error", error},           {"levelId", levelId},
                        {"seconds", seconds},   {"frames", frames},         {"playerPlace", playerPlace},
                        {"cars", cars},         {"placements", placements}, {"killsByWeapon", killsByWeapon}};
    // Assigning the array first makes "starts" appear as an empty list even when no car was seen.
    nlohmann::json& out = json["starts"] = nlohmann::json::array();
    for (const Start& start : starts)
        out.push_back({{"type", start.type},
                       {"x", start.x},
                       {"z", start.z},
                       {"heading", start.heading},
                       {"health", start.health}});
    return json;
}

// Reads what ToJson writes. A missing key throws, except "starts", which then stays empty.
BattleOutcome BattleOutcome::FromJson(const nlohmann::json& json) {
    BattleOutcome outcome;
    outcome.finished = json.at("finished").get<bool>();
    outcome.error = json.at("error").get<std::string>();
    outcome.levelId = json.at("levelId").get<std::string>();
    outcome.seconds = json.at("seconds").get<float>();
    outcome.frames = json.at("frames").get<int>();
    outcome.playerPlace = json.at("playerPlace").get<int>();
    outcome.cars = json.at("cars").get<int>();
    outcome.placements = json.at("placements").get<std::vector<std::string>>();
    outcome.killsByWeapon = json.at("killsByWeapon").get<std::map<std::string, int>>();
    for (const auto& start : json.value("starts", nlohmann::json::array()))
        outcome.starts.push_back({start.at("type").get<std::string>(), start.at("x").get<float>(),
                                  start.at("z").get<float>(), start.at("heading").get<float>(),
                                  start.at("health").get<int>()});
    return outcome;
}

BattleOutcome FightBattle(const BattleSpec& spec, const std::filesystem::path& assets) {
    RegisterOnce();
    BattleSetup::Options setup;
    setup.levelNumber = spec.levelNumber;
    if (spec.kind == BattleSpec::Kind::Duel) {
        setup.playerCar = spec.first;
        setup.botCar = spec.second;
        setup.seed = spec.seed;
    }
    // Must happen before the engine boots: BattleSetup reads these options when the game's signals
    // arrive, and the static tallies would otherwise still hold the previous battle's entries.
    BattleSetup::Current() = setup;
    BattleSetup::Kills().clear();
    BattleSetup::Starts().clear();
    // Shared with the autoplay bindings; the pointer kept here leaves the report readable after
    // they are disabled.
    auto report = std::make_shared<autoplay::AutoplayReport>();
    // The battle is fought with the car set up for it: nothing is crafted at home.
    autoplay::AutoplayBindings::Enable({.levels = 1, .report = report, .craftAtHome = false});
    // Seeds the game's shared random source for both kinds of battle, while setup.seed, used for
    // the starting positions, is set for duels alone.
    engine::core::Random::Seed(spec.seed);

    // Nothing is shared with other battles: a data folder of its own, removed afterwards.
    const auto data = std::filesystem::temp_directory_path() /
                      ("gearbrawl-sim-" + std::to_string(::getpid()) + "-" + std::to_string(spec.seed));
    // The name joins process id and seed, so process 512 with seed 7 uses "gearbrawl-sim-512-7". A
    // repeat of that seed in the same process gets the same folder, hence the removal beforehand.
    std::filesystem::remove_all(data);
    BattleOutcome outcome;
    {
        // Declared before the engine and so destroyed after it. The block ends both before the
        // data folder is removed.
        engine::core::LogCapture log;
        engine::app::Engine::Options options;
        options.info.dataDirectory = data;
        options.info.assetsDirectory = assets;
        options.virtualTime = true;
        engine::app::Engine engine(std::move(options));
        Gearbrawl::Boot(engine);
        engine.Run(kBattleFrames);
        outcome.frames = engine.clock().frameCount();
        // A failed command logs two lines: what failed, then why.
        for (const auto& line : log.Texts(engine::core::LogLevel::Error)) {
            if (line.empty()) continue;
            outcome.error += (outcome.error.empty() ? "" : " ") + line;
            // The length is tested after a whole line is added, so the text can run past 200
            // characters but no line is cut.
            if (outcome.error.size() > 200) break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    autoplay::AutoplayBindings::Disable();
    // Without a reported level the outcome keeps its defaults: unfinished, place 0, no cars.
    if (!report->levels().empty()) {
        const auto& level = report->levels().front();
        outcome.finished = level.place.has_value();
        outcome.levelId = level.id;
        outcome.seconds = level.seconds;
        outcome.playerPlace = level.place.value_or(0);
        outcome.cars = level.cars;
        outcome.placements = level.placements;
    }
    outcome.killsByWeapon = BattleSetup::Kills();
    outcome.starts = BattleSetup::Starts();
    // A logged error takes precedence over this message. An error can also stand beside a finished
    // fight, so `finished` has to be tested on its own.
    if (outcome.error.empty() && !outcome.finished) outcome.error = "the fight did not end in time";
    return outcome;
}

}  // namespace gb::sim
