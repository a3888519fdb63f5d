#pragma once
#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/analytics/IAnalytics.h"

namespace gb::analytics {

// Turns game signals into analytics events: it subscribes once, when the container initialises
// it, and Unsubscribe removes exactly those subscriptions.
class AnalyticEventsRouter : public engine::di::IInitializable {
public:
    void Initialize() override { Subscribe(); }
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

protected:
    void InjectAnalytics(engine::di::Injector& in) { in(analytics); }
    IAnalytics* analytics = nullptr;
};

}  // namespace gb::analytics
