// One headless frame with many behaviours that each do a trivial update: the cost
// the frame loop adds per behaviour.
#include <benchmark/benchmark.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;

class IdleBehaviour : public engine::scene::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    test::HeadlessEngine engine;
    auto& world = engine.world();
    world.CreateScene("Bench");
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) world.CreateGameObject("Idle").AddComponent<IdleBehaviour>();
    engine.Step();  // the first frame starts them
    for (auto _ : state) engine.Step();
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
