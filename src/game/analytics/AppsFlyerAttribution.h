#pragma once
#include <memory>
#include <string>

#include "game/analytics/AfAttributionData.h"
#include "game/analytics/sdk/IAppsFlyerSdk.h"
#include "game/analytics/sdk/IFirebaseAnalyticsSdk.h"

namespace gb::analytics {

// Receives AppsFlyer's install attribution and copies it into Firebase Analytics: a first-open
// event, the campaign details and the attribution as user properties.
class AppsFlyerAttribution : public sdk::IAppsFlyerConversionData {
public:
    AppsFlyerAttribution(std::shared_ptr<sdk::IAppsFlyerSdk> appsFlyer,
                         std::shared_ptr<sdk::IFirebaseAnalyticsSdk> firebase)
        : appsFlyer_(std::move(appsFlyer)), firebase_(std::move(firebase)) {}

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    // The campaign's category from its naming scheme; "other" when it follows none.
    static std::string extractCategory(const std::string& campaign);

private:
    void CopyToFirebase(const AfAttributionData& data);

    std::shared_ptr<sdk::IAppsFlyerSdk> appsFlyer_;
    std::shared_ptr<sdk::IFirebaseAnalyticsSdk> firebase_;
};

}  // namespace gb::analytics
