// gearbrawl-sim: fights many seeded headless battles, one process each, and reports how the car
// types and the levels balance out. `--worker-duel`/`--worker-level` fight one battle in this
// process and print its outcome: a single battle to look at by hand.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "sim/ProcessPool.h"
#include "sim/SimBattle.h"
#include "sim/SimReport.h"

namespace {
using gb::sim::BattleSpec;

const std::vector<std::string> kAllTypes{"Bat",  "Spider",    "Rino",   "Tiger", "Turtle", "Monkey",
                                         "Acne", "Cockroach", "Cowboy", "Frog",  "Poppy",  "Siren"};

// A battle's seed from the run's seed, its pairing and its number: each battle its own stream.
std::uint64_t BattleSeed(std::uint64_t seed, std::uint64_t pairing, std::uint64_t battle) {
    // Consecutive battles take consecutive multiples of the odd constant, and 100003 spaces the
    // pairings: pairing 0, battle 0 uses multiple 1, pairing 1, battle 0 uses multiple 100004. Two
    // pairings share no multiple as long as neither has more than 100003 battles. The unsigned
    // arithmetic wraps around by definition.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ull * (pairing * 100003 + battle + 1);
    // Each of these shift and multiply steps can be undone, so different inputs stay different,
    // while neighbouring ones end up with unrelated bits. Changing a constant or the order changes
    // the outcome of every seeded run.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The shipped levels: the tutorial levels, then the main ones.
struct ShippedLevels {
    // `count` includes the tutorials: 2 tutorial and 10 main levels give 2 and 12. Levels are
    // numbered from 1 through both lists, so the first main level is `tutorials + 1`.
    int tutorials = 0, count = 0;
};
// Parses without exceptions: text that is not a JSON object gives zero for both numbers, and a
// missing list counts as empty. With a count of zero, main refuses any level number given by hand.
ShippedLevels ReadShippedLevels(const std::filesystem::path& assets) {
    std::ifstream in(assets / "Configs" / "levels_order.json");
    const auto order = nlohmann::json::parse(in, nullptr, false);
    if (order.is_discarded() || !order.is_object()) return {};
    const auto tutorials = order.value("TutorialLevelsOrder", nlohmann::json::array()).size();
    return {static_cast<int>(tutorials),
            static_cast<int>(tutorials + order.value("MainLevelsOrder", nlohmann::json::array()).size())};
}

// The pool calls this as battles finish. The carriage return redraws the same line of stderr, and
// the newline comes once, when all are done. Multiplying before dividing keeps the fraction: 30 of
// 120 battles fill 40 * 30 / 120 = 10 cells. A total of zero is raised to 1 to avoid dividing by
// it.
void ShowProgress(std::size_t done, std::size_t total) {
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(kWidth * done / std::max<std::size_t>(total, 1));
    std::fprintf(stderr, "\r[%s%s] %zu/%zu battles", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), done, total);
    if (done == total) std::fprintf(stderr, "\n");
}

// Returns the exit status 2 for main to pass on, which sets a wrong command line apart from a run
// that failed, where main returns 1.
int Usage(const CLI::App& cli, const std::string& problem) {
    std::cerr << "gearbrawl-sim: " << problem << "\n" << cli.help();
    return 2;
}
}  // namespace

// Parses and checks the options, lays out all battles as a plan, fights them through the pool,
// pairs each result with its plan entry and writes the report. A worker call leaves early, after
// one battle.
int main(int argc, char** argv) {
    CLI::App cli("Gearbrawl's balance simulator: seeded headless battles, one process each", "gearbrawl-sim");
    bool duels = false, levels = false;
    int battles = 0;
    std::uint64_t seed = 1;
    std::string out, assets = GB_DEFAULT_ASSETS_DIR;
    std::vector<std::string> types;
    std::vector<int> levelNumbers;
    // hardware_concurrency may return 0 when the number of cores is unknown; one job is then the
    // default.
    std::size_t jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> workerDuel;
    int workerLevel = 0;
    cli.add_flag("--duels", duels, "Duels of every car type against every other type");
    cli.add_flag("--levels", levels, "Free-for-alls of the shipped levels");
    cli.add_option("--types", types, "The car types the duels pair (default: all)")->delimiter(',');
    cli.add_option("--level-numbers", levelNumbers, "The levels to play (default: all shipped)")->delimiter(',');
    cli.add_option("--battles", battles, "Battles per pairing or level (M)")->required();
    cli.add_option("--out", out, "The folder the reports go to")->required();
    cli.add_option("--seed", seed, "The run's seed: same seed, same files");
    cli.add_option("--jobs", jobs, "Battles fought at once (default: one per core)")->check(CLI::Range(1, 4096));
    cli.add_option("--assets", assets, "The game's data folder")->check(CLI::ExistingDirectory);
    // One battle in this process: what the simulator starts for each battle.
    cli.add_option("--worker-duel", workerDuel)->expected(2)->group("");
    cli.add_option("--worker-level", workerLevel)->group("");
    bool worker = false;
    // Looked for by hand because the parser itself would reject a worker's command line: the
    // required options have to be relaxed before parsing starts.
    for (int i = 1; i < argc; ++i) worker |= std::string(argv[i]).rfind("--worker-", 0) == 0;
    if (worker) {
        // A worker's own command line has no --battles or --out.
        cli.get_option("--battles")->required(false);
        cli.get_option("--out")->required(false);
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // A request for help also arrives as an exception. It must be caught ahead of ParseError,
        // its base class, or it would be reported as a usage error.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        return Usage(cli, error.what());
    }

    if (worker) {
        gb::engine::core::Log::SetConsoleEnabled(false);
        BattleSpec spec;
        spec.seed = seed;
        spec.levelNumber = workerLevel;
        if (!workerDuel.empty()) {
            spec.first = workerDuel[0];
            spec.second = workerDuel[1];
        } else {
            spec.kind = BattleSpec::Kind::Level;
        }
        // One line of JSON, the same text a pooled battle hands back and BattleOutcome::FromJson
        // reads.
        std::printf("%s\n", gb::sim::FightBattle(spec, assets).ToJson().dump().c_str());
        return 0;
    }

    if (!duels && !levels) return Usage(cli, "nothing to simulate: give --duels, --levels or both");
    if (battles <= 0) return Usage(cli, "--battles must be at least 1, not " + std::to_string(battles));
    if (types.empty()) types = kAllTypes;
    for (const auto& type : types)
        if (std::find(kAllTypes.begin(), kAllTypes.end(), type) == kAllTypes.end())
            return Usage(cli, "unknown car type \"" + type + "\"");
    // The plan pairs each type only with those after it in the list, so a single type would give
    // no duel.
    if (duels && types.size() < 2) return Usage(cli, "duels need at least two car types");
    const ShippedLevels shippedLevels = ReadShippedLevels(assets);
    const int shipped = shippedLevels.count;
    // Filled in and checked for a run of duels alone too, so a wrong level number is refused even
    // when no level would be played.
    if (levelNumbers.empty())
        for (int n = 1; n <= shipped; ++n) levelNumbers.push_back(n);
    for (int n : levelNumbers)
        if (n < 1 || n > shipped)
            return Usage(cli, "unknown level " + std::to_string(n) + " (the shipped levels are 1 to " +
                                  std::to_string(shipped) + ")");

    // Checked before any battle is fought, so a long run cannot end with nowhere to write.
    std::error_code ec;
    // An existing folder is no error here, so the access check is what catches one that is there
    // but not writable.
    std::filesystem::create_directories(out, ec);
    if (ec || ::access(out.c_str(), W_OK) != 0) {
        std::cerr << "gearbrawl-sim: cannot write to the output folder " << out
                  << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return 1;
    }

    std::vector<BattleSpec> plan;
    // Runs on from the duels into the levels, so no level reuses a duel's number for its seeds.
    // With all 12 types there are 66 pairs, numbered 0 to 65, and the first level gets 66.
    std::uint64_t pairing = 0;
    if (duels)
        for (std::size_t i = 0; i < types.size(); ++i)
            for (std::size_t j = i + 1; j < types.size(); ++j, ++pairing)
                for (int b = 0; b < battles; ++b) {
                    // Each type drives the player's car in half the battles.
                    BattleSpec spec;
                    // With no main levels in the order file, the minimum falls back to the last
                    // shipped level.
                    spec.levelNumber = std::min(shippedLevels.tutorials + 1, shipped);  // the first main arena
                    spec.first = b % 2 == 0 ? types[i] : types[j];
                    spec.second = b % 2 == 0 ? types[j] : types[i];
                    // The seed depends on the place in the plan, not on which process fights the
                    // battle or when, so the number of jobs does not affect it.
                    spec.seed = BattleSeed(seed, pairing, static_cast<std::uint64_t>(b));
                    plan.push_back(spec);
                }
    if (levels)
        for (int n : levelNumbers) {
            for (int b = 0; b < battles; ++b) {
                BattleSpec spec;
                spec.kind = BattleSpec::Kind::Level;
                spec.levelNumber = n;
                spec.seed = BattleSeed(seed, pairing, static_cast<std::uint64_t>(b));
                plan.push_back(spec);
            }
            ++pairing;
        }

    std::fprintf(stderr, "gearbrawl-sim: %zu battles on %zu cores\n", plan.size(), jobs);
    std::vector<gb::sim::ProcessPool::Result> results;
    try {
        gb::engine::core::Log::SetConsoleEnabled(false);
        // The first battle once more, unrecorded, before the forks: each of them then starts with
        // the game's templates and sounds loaded instead of loading them itself. Its engine is gone
        // (and its threads with it) when it returns, as forking needs.
        gb::sim::FightBattle(plan.front(), assets);
        // The lambda borrows `plan` and `assets`, which must stay unchanged until Run returns.
        // Results are matched to the plan by index below.
        results = gb::sim::ProcessPool::Run(
            plan.size(), [&](std::size_t battle) { return gb::sim::FightBattle(plan[battle], assets).ToJson().dump(); },
            jobs, ShowProgress);
    } catch (const std::exception& error) {
        std::cerr << "\ngearbrawl-sim: " << error.what() << "\n";
        return 1;
    }

    std::vector<gb::sim::SimReport::Battle> fought;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        gb::sim::BattleOutcome outcome;
        const auto parsed = nlohmann::json::parse(results[i].output, nullptr, false);
        try {
            // The empty exception only leads to the catch, so a bad exit status, unreadable output
            // and JSON that is no outcome all end in the same error text.
            if (results[i].exitStatus != 0 || parsed.is_discarded()) throw std::runtime_error("");
            outcome = gb::sim::BattleOutcome::FromJson(parsed);
        } catch (const std::exception&) {
            // A failed battle stays in the list with its error instead of ending the run, so the
            // others still reach the report.
            outcome.error = "the battle's process failed (exit status " + std::to_string(results[i].exitStatus) + ")";
        }
        fought.push_back({plan[i], outcome});
    }
    gb::sim::SimReport report(types, std::move(fought), seed);
    std::string problem;
    if (!report.Write(out, problem)) {
        std::cerr << "gearbrawl-sim: " << problem << "\n";
        return 1;
    }
    std::fprintf(stderr, "gearbrawl-sim: reports written to %s\n", out.c_str());
    return 0;
}
