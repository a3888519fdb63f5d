// The balance simulator's unit of work: one whole seeded headless battle in this process, from
// start-up through home to the end of the fight. Reports battles per second on one core and how
// many times faster than real time the game runs (frames of 1/60 s per wall-clock second), and
// the same per second of the process's CPU time, which a busy machine disturbs less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "sim/SimBattle.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Battle(benchmark::State& state, gb::sim::BattleSpec spec) {
    gb::engine::core::Log::SetConsoleEnabled(false);
    std::int64_t battles = 0;
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        spec.seed = static_cast<std::uint64_t>(battles) + 1;
        const gb::sim::BattleOutcome outcome = gb::sim::FightBattle(spec, GB_DEFAULT_ASSETS_DIR);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        gameSeconds += outcome.frames / 60.0;
        if (!outcome.finished) state.SkipWithError(outcome.error.c_str());
        ++battles;
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = gameSeconds / wallSeconds;
    state.counters["x_realtime_cpu"] = gameSeconds / cpuSeconds;
}

void BM_Duel(benchmark::State& state) {
    gb::sim::BattleSpec spec;
    spec.first = "Bat";
    spec.second = "Spider";
    spec.levelNumber = 3;
    Battle(state, spec);
}
BENCHMARK(BM_Duel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelFreeForAll(benchmark::State& state) {
    gb::sim::BattleSpec spec;
    spec.kind = gb::sim::BattleSpec::Kind::Level;
    spec.levelNumber = 3;
    Battle(state, spec);
}
BENCHMARK(BM_LevelFreeForAll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
