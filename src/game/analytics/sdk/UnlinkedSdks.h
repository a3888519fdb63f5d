#pragma once
#include "game/analytics/sdk/IAppMetricaSdk.h"
#include "game/analytics/sdk/IAppsFlyerSdk.h"
#include "game/analytics/sdk/IFacebookSdk.h"
#include "game/analytics/sdk/IFirebaseAnalyticsSdk.h"

namespace gb::analytics::sdk {

// The phone services for a build that does not link their vendor libraries (the desktop run as
// a phone platform): every call goes nowhere, the way an unconfigured service fails silently.
// The phone build binds the vendor bindings instead; the desktop records events through the
// event store.
struct UnlinkedFirebaseAnalytics : IFirebaseAnalyticsSdk {
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct UnlinkedFacebook : IFacebookSdk {
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()>) override {}
    void ActivateApp() override {}
    std::optional<std::string> CurrentAccessTokenUserId() const override { return std::nullopt; }
    void LogAppEvent(const std::string&, std::optional<float>, const AnalyticsParameters*) override {}
};

struct UnlinkedAppsFlyer : IAppsFlyerSdk {
    void SetIsDebug(bool) override {}
    void InitSdk(const std::string&, const std::string&, IAppsFlyerConversionData*) override {}
    void StartSdk() override {}
    void SendEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
    void AfLog(const std::string&, const std::string&) override {}
};

struct UnlinkedAppMetrica : IAppMetricaSdk {
    void ReportEvent(const std::string&) override {}
    void ReportEvent(const std::string&, const AnalyticsParameters&) override {}
    void SendEventsBuffer() override {}
};

}  // namespace gb::analytics::sdk
