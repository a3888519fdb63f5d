/*
 * Describes the AppsFlyer settings resource and the names its fields are read by.
 */
#pragma once
#include <string>

namespace gb::analytics {

// "AppsFlyerSettings": the AppsFlyer account of the build.
struct AppsFlyerSettings {
    static constexpr const char* kPath = "AppsFlyerSettings";
    bool IsDebugLog = false;
    std::string AppsFlyerDeveloperKey;
    std::string IosAppId;

    // Pairs each field with its name for a visitor; a new setting needs an entry here for the
    // visitor to see it.
    template <class V>
    static void Reflect(V& v) {
        v("IsDebugLog", &AppsFlyerSettings::IsDebugLog);
        v("AppsFlyerDeveloperKey", &AppsFlyerSettings::AppsFlyerDeveloperKey);
        v("IosAppId", &AppsFlyerSettings::IosAppId);
    }
};

}  // namespace gb::analytics
