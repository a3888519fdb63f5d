/*
 * Binds the MAX provider as the ad network, with a fallback SDK when none is bound, adds a
 * debugger button to the debug panel and checks the settings asset. FindModuleErrors loads the
 * asset and passes it to Validate, which logs each gap; the outcome goes to the log and does not
 * fail the module.
 */
#include "game/ads/ApplovinMaxAdsInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/ads/AppLovinMaxSettings.h"
#include "game/ads/ApplovinMaxAdProvider.h"
#include "game/ads/sdk/UnlinkedMaxSdk.h"
#include "game/debug/DebugPanel.h"

namespace gb::ads {
using engine::core::Log;

namespace {
class ApplovinMaxInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(panel_)(sdk_); }
    void Prepare() override {
        // The lambda copies the shared pointer, so the button holds the SDK itself and doesn't
        // depend on this initializer staying alive.
        panel_->AddActionGroup("Ads", {"Applovin MAX SDK Debugger",
                                       {{"Open SDK Debugger", [sdk = sdk_] { sdk->ShowMediationDebugger(); }}}});
    }

private:
    debug::DebugPanel* panel_ = nullptr;
    std::shared_ptr<sdk::IMaxSdk> sdk_;
};

bool IsUnitIdSet(const std::string& id, const std::string& kind) {
    if (!id.empty() && id != AppLovinMaxSettings::kDummyId) return true;
    Log::Error("AppLovin Max " + kind + " ad unit id is missing. " + kind + " will not work properly");
    return false;
}
}  // namespace

// The SDK fallback applies only if nothing is bound yet, so a build's own IMaxSdk binding has to
// be registered before this runs.
void ApplovinMaxAdsInstaller::InstallBindings() {
    auto& c = container();
    // The phone build binds the vendor's library; a build without it gets a service that never starts.
    if (!c.HasBinding(typeid(sdk::IMaxSdk))) c.Bind<sdk::IMaxSdk>().To<sdk::UnlinkedMaxSdk>().AsSingle();
    c.Bind<IAdProvider>().To<ApplovinMaxAdProvider>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> ApplovinMaxAdsInstaller::ModuleInitializer() {
    return std::make_shared<ApplovinMaxInitializer>();
}

bool ApplovinMaxAdsInstaller::Validate(const AppLovinMaxSettings& settings) {
    bool valid = true;
    if (settings.SdkKey.empty()) {
        Log::Error("AppLovin Max configuration parameters is missing. No sdk key is provided");
        valid = false;
    }
    // Every id is checked, so one run names all that are missing.
    valid = IsUnitIdSet(settings.AndroidInterstitialAdUnitId, "interstitial") && valid;
    // The call stands left of && because && stops at a false left side: with the interstitial id
    // missing, valid is already false, yet the reward id is still checked and logged.
    valid = IsUnitIdSet(settings.AndroidRewardedAdUnitId, "reward") && valid;
    valid = IsUnitIdSet(settings.AndroidBannerAdUnitId, "banner") && valid;
    return valid;
}

std::vector<core::ModuleVerificationResult> ApplovinMaxAdsInstaller::FindModuleErrors() {
    // This reads the asset itself; settings bound in the container, which the provider prefers,
    // are not looked at here.
    auto settings = engine::scene::Resources::Load<AppLovinMaxSettings>(ApplovinMaxAdProvider::kSettingsPath);
    if (!settings)
        Log::Error("AppLovin Max settings is missing. AppLovin Max will not work properly");
    else if (!Validate(*settings))
        Log::Error("AppLovin Max configuration parameters is missing. AppLovin Max will not work properly");
    return {core::ModuleVerificationResult::NoErrors()};
}

}  // namespace gb::ads
