#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/analytics/IAnalytics.h"
#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/IAnalyticsWrapper.h"

namespace gb::analytics {

// The facade: every event goes to each connected platform in binding order, or only to those
// carrying the given tag. Inside a device test lab it connects none, so automated runs send
// nothing. Also the destination of the configuration's A/B-test events.
class Analytics : public IAnalytics, public IAnalyticsWrapper, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<IAnalytics, IAnalyticsWrapper, engine::di::IInitializable>;

    // The services' limits: longer names are refused by them, longer texts cut.
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxTextLength = 100;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName) override;
    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                               const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventName, const IAnalyticsWrapper::Parameters& parameters) override;

    static bool ShouldSend(const IAnalyticsPlatform& platform, const std::string& tag);

    // Every platform bound in the container, in binding order; the container owns them.
    const std::vector<IAnalyticsPlatform*>& Platforms() const { return platforms_; }
    // Events handed to at least one platform since start-up.
    std::int64_t SentEvents() const { return sent_; }

private:
    void Send(const std::string& tag, const std::string& eventName, const AnalyticsParameters* parameters);

    std::vector<IAnalyticsPlatform*> platforms_;
    std::int64_t sent_ = 0;
};

}  // namespace gb::analytics
