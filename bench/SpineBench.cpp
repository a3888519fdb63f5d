// The cost of the application spine's hot operations: a signal's command run and
// container resolution.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/Command.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;
using engine::async::Task;

// Values exposes the payload as a tuple of references, so the tuple is valid only as long as the
// Ping it came from.
struct Ping {
    int value = 0;
    auto Values() const { return std::tie(value); }
};

struct Counter {
    int total = 0;
};

// A command that reads the signal's value and a service, and completes at once.
class AddCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override { in(value_)(counter_); }

protected:
    // Handing back an already completed task leaves nothing to wait for, so the addition is
    // trivial and the timing shows the cost of running the commands.
    Task<void> Execute() override {
        counter_->total += value_;
        return Task<void>::CompletedTask();
    }

private:
    int value_ = 0;
    Counter* counter_ = nullptr;
};

// The same command is bound three times to one signal, so a single Fire pays for three injections
// and three executions. Declaring, binding and starting all happen before the timed loop.
void BM_ThreeCommandSignalRun(benchmark::State& state) {
    test::HeadlessEngine engine;
    engine::di::Container container;
    container.Bind<engine::di::SignalBus>().AsSingle();
    container.Bind<Counter>().AsSingle();
    auto& bus = container.Resolve<engine::di::SignalBus>();
    bus.DeclareSignal<Ping>();
    core::BindSignalToCommand<Ping>(container).To<AddCommand>().To<AddCommand>().To<AddCommand>();
    container.Start();
    for (auto _ : state) bus.Fire(Ping{1});
    // Reading the total after the loop gives the additions a visible result, which keeps the
    // optimizer from dropping them.
    benchmark::DoNotOptimize(container.Resolve<Counter>().total);
}
BENCHMARK(BM_ThreeCommandSignalRun);

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct Service : IService {
    int Value() const override { return 7; }
};

// With a single instance behind the interface, the loop measures the lookup and one virtual call,
// not construction.
void BM_ResolveSingle(benchmark::State& state) {
    engine::di::Container container;
    container.Bind<IService>().To<Service>().AsSingle();
    for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<IService>().Value());
}
BENCHMARK(BM_ResolveSingle);

// Each pass asks for a fresh Service and drops its handle at the end of the statement, so creation
// and destruction are part of the measured time, unlike in BM_ResolveSingle.
void BM_ResolveTransient(benchmark::State& state) {
    engine::di::Container container;
    container.Bind<IService>().To<Service>().AsTransient();
    for (auto _ : state) benchmark::DoNotOptimize(container.ResolveShared<IService>()->Value());
}
BENCHMARK(BM_ResolveTransient);

}  // namespace
