#pragma once
#include <string>
#include <utility>
#include <vector>

namespace gb::analytics::sdk {

// What the AppsFlyer service calls back with, on the main thread.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The calls of the AppsFlyer service the game relies on.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& developerKey, const std::string& iosAppId,
                         IAppsFlyerConversionData* callbacks) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
    virtual void AfLog(const std::string& label, const std::string& text) = 0;
};

}  // namespace gb::analytics::sdk
