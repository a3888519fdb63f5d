#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics::sdk {

// The calls of the Facebook service the game relies on.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    // The user id of the current access token; nothing without a token.
    virtual std::optional<std::string> CurrentAccessTokenUserId() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AnalyticsParameters* parameters) = 0;
};

}  // namespace gb::analytics::sdk
