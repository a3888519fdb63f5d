// The tween stage of one frame with many running tweens (scene objects moving, a few sequences),
// and the cost of asking whether a target is tweening.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;
using engine::tween::LoopType;
using engine::tween::Tweens;

void BM_TweenStage(benchmark::State& state) {
    test::HeadlessEngine host;
    host.world().CreateScene("Bench");
    const auto count = state.range(0);
    auto& manager = engine::tween::TweenManager::Of(*host.engine);
    std::vector<engine::scene::Transform*> targets;
    for (int64_t i = 0; i < count; ++i) {
        auto& t = host.world().CreateGameObject("Moving").transform();
        targets.push_back(&t);
        // Every tenth object gets a sequence and the others a plain move: 1000 objects make 100
        // sequences and 900 moves.
        if (i % 10 == 0) {
            auto sequence = Tweens::Sequence(manager);
            sequence.Append(Tweens::LocalMoveX(t, 5, 0.5f)).Join(Tweens::Scale(t, 2, 0.25f)).AppendInterval(0.1f);
            // Endless loops keep the load constant, since no tween finishes however many
            // iterations the benchmark chooses to run.
            sequence.SetLoops(-1, LoopType::Yoyo);
        } else {
            Tweens::LocalMove(t, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
        }
    }
    // The manager is updated directly, so the rest of the engine's frame stays out of the timing.
    for (auto _ : state) manager.Update();
    // The flags multiply count by the iterations, divide by the elapsed time and invert, which
    // gives seconds per tween. With 1000 tweens and 50 us per update that is 5e-8, printed as 50n.
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween on t is added after all the others, and nothing updates the manager in the loop, so
// the question is asked of an unchanging set of 1001 tweens.
void BM_IsTweening(benchmark::State& state) {
    test::HeadlessEngine host;
    host.world().CreateScene("Bench");
    auto& t = host.world().CreateGameObject("Moving").transform();
    for (int64_t i = 0; i < state.range(0); ++i)
        Tweens::Float(engine::tween::TweenManager::Of(*host.engine), 0, 1, 10, nullptr);
    Tweens::Scale(t, 2, 10);
    for (auto _ : state) benchmark::DoNotOptimize(Tweens::IsTweening(&t));
}
BENCHMARK(BM_IsTweening)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace
