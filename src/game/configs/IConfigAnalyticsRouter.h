#pragma once
#include <string>

namespace gb::configs {

// Reports applied values that belong to an A/B test.
class IConfigAnalyticsRouter {
public:
    virtual ~IConfigAnalyticsRouter() = default;
    virtual void SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig, const std::string& value) = 0;
};

}  // namespace gb::configs
