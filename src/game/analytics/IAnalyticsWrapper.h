#pragma once
#include <string>
#include <utility>
#include <vector>

namespace gb::analytics {

// Sends one analytics event by name with text parameters, in the order given.
class IAnalyticsWrapper {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAnalyticsWrapper() = default;
    virtual void SendEvent(const std::string& eventName, const Parameters& parameters) = 0;
};

}  // namespace gb::analytics
