#pragma once
#include "game/analyticsrouters/AnalyticEventsRouter.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::analytics {

struct FPSAnalyzed;

// The frame-time statistics as the "FPS" event, for Firebase.
class PerformanceEventsRouter : public AnalyticEventsRouter {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnFPSAnalyzed(const FPSAnalyzed& stats);

    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace gb::analytics
