// What one analytics event costs the main thread: a TrackGameEvent with five parameters through
// the facade to the event store (which only queues it; the worker thread writes and uploads) and
// to the debug-log platform, as in a debug desktop build. "allocs/event" counts this thread's
// heap allocations per event.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/DebugLogAnalyticsPlatform.h"
#include "game/analytics/EventStore.h"
#include "game/analytics/EventStorePlatform.h"
#include "game/analyticsrouters/TaggedEventsRouter.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace {
using namespace gb;
using namespace gb::analytics;

const AnalyticsParameters kFiveParameters = {{"level_number", 12},
                                             {"level_name", std::string("Main_12")},
                                             {"level_count", 20},
                                             {"time", 42.5f},
                                             {"level_type", std::string("normal")}};

// A router that sends the way the publisher's router does: once per tag, Firebase then AppMetrica.
class TwoTagRouter : public TaggedEventsRouter {
public:
    void Inject(engine::di::Injector& in) { InjectAnalytics(in); }
    AnalyticsTagsRouterMode RouterMode() const override { return AnalyticsTagsRouterMode::Specific; }
    std::optional<std::vector<std::string>> SpecifiedTags() const override {
        return std::vector<std::string>{"firebase", "appmetrica"};
    }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

void Measure(benchmark::State& state, bool withDebugLog, bool throughRouter = false) {
    engine::core::Log::SetConsoleEnabled(false);
    test::TempDir data;
    auto store = std::make_shared<EventStore>(data.path(), AnalyticsCollectorSettings{});
    engine::di::Container container;
    container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<EventStorePlatform>(store));
    if (withDebugLog) container.Bind<IAnalyticsPlatform>().To<DebugLogAnalyticsPlatform>().AsSingle();
    container.BindInterfacesAndSelfTo<Analytics>().AsSingle();
    container.Bind<TwoTagRouter>().AsSingle();
    auto& analytics = container.Resolve<Analytics>();
    auto& router = container.Resolve<TwoTagRouter>();
    test::AllocationCounter counter;
    for (auto _ : state) {
        if (throughRouter)
            router.TrackGameEvent("level_start", kFiveParameters);
        else
            analytics.TrackGameEvent("level_start", kFiveParameters);
    }
    state.counters["allocs/event"] = static_cast<double>(counter.count()) /
                                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_TrackGameEvent_FiveParameters_EventStore(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_TrackGameEvent_FiveParameters_EventStore);

void BM_TrackGameEvent_FiveParameters_EventStoreAndDebugLog(benchmark::State& state) {
    Measure(state, true);
}
BENCHMARK(BM_TrackGameEvent_FiveParameters_EventStoreAndDebugLog);

// One publisher event: two tagged sends of five parameters.
void BM_PublisherRouterEvent_FiveParameters_EventStore(benchmark::State& state) {
    Measure(state, false, true);
}
BENCHMARK(BM_PublisherRouterEvent_FiveParameters_EventStore);

}  // namespace
