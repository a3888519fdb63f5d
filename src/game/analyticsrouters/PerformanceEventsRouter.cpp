/*
 * Forwards each frame-statistics signal as one "FPS" event with the "firebase" tag. Inject must
 * run before Subscribe, because the bus pointer is null until then. Unsubscribe names the same
 * signal, object and method as Subscribe, and the two must be changed together.
 */
#include "game/analyticsrouters/PerformanceEventsRouter.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/analyticsrouters/FPSAnalyzed.h"
#include "game/analyticsrouters/Parameters.h"

namespace gb::analytics {

void PerformanceEventsRouter::Inject(engine::di::Injector& in) {
    // The base class has its own injection to do; this class adds just the bus.
    InjectAnalytics(in);
    in(signalBus_);
}

void PerformanceEventsRouter::Subscribe() {
    signalBus_->Subscribe<FPSAnalyzed>(this, &PerformanceEventsRouter::OnFPSAnalyzed);
}

void PerformanceEventsRouter::Unsubscribe() {
    signalBus_->Unsubscribe<FPSAnalyzed>(this, &PerformanceEventsRouter::OnFPSAnalyzed);
}

void PerformanceEventsRouter::OnFPSAnalyzed(const FPSAnalyzed& stats) {
    // The five keys are distinct, so no Add replaces an earlier value and they keep this order.
    analytics->TrackGameEventWithTag("firebase", "FPS",
                                     Parameters::Value()
                                         .Add("avgFrameLength", stats.AvgFrameLenght)
                                         .Add("maxFrameLenght", stats.MaxFrameLenght)
                                         .Add("medFrameLenght", stats.MedianFrameLenght)
                                         .Add("percentile_80", stats.PercentileFrameLenght80)
                                         .Add("percentile_95", stats.PercentileFrameLenght95)
                                         .Dictionary);
}

}  // namespace gb::analytics
