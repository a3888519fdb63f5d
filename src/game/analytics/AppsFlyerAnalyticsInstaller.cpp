/*
 * Binds the AppsFlyer platform and starts the SDK from settings loaded as a resource. The platform
 * binding and the initializer both use the bound IAppsFlyerSdk. At start the initializer creates a
 * scene object for the SDK's callbacks, connects it to the attribution copy, and only then
 * initialises and starts the SDK. Missing settings produce warnings, not verification errors.
 */
#include "game/analytics/AppsFlyerAnalyticsInstaller.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/analytics/AppsFlyerPlatform.h"
#include "game/analytics/AppsFlyerSettings.h"
#include "game/analytics/AppsFlyerTrackerCallbacks.h"
#include "game/analytics/PhoneSdkBinding.h"
#include "game/analytics/sdk/UnlinkedSdks.h"

namespace gb::analytics {
using engine::core::Log;

namespace {

std::shared_ptr<AppsFlyerSettings> LoadSettings() {
    return engine::scene::Resources::Load<AppsFlyerSettings>(AppsFlyerSettings::kPath);
}

class AppsFlyerInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(appsFlyer_)(firebase_)(world_); }
    void Prepare() override {
        auto settings = LoadSettings();
        // Without a developer key nothing is created and the SDK is never initialised here.
        if (!settings || settings->AppsFlyerDeveloperKey.empty()) return;
        try {
            auto& holder = world_->CreateGameObject("AppsFlyerObject");
            auto& callbacks = holder.AddComponent<AppsFlyerTrackerCallbacks>();
            // This must come before InitSdk: the callbacks component forwards to its attribution
            // without a null check.
            callbacks.SetAttribution(std::make_shared<AppsFlyerAttribution>(appsFlyer_, firebase_));
            appsFlyer_->SetIsDebug(settings->IsDebugLog);
            // The SDK gets a plain pointer to the component, so the scene object has to outlive
            // the SDK's use of it.
            appsFlyer_->InitSdk(settings->AppsFlyerDeveloperKey, settings->IosAppId, &callbacks);
            appsFlyer_->StartSdk();
        } catch (const std::exception& e) {
            // A failure in the SDK setup is logged and ends here, so it does not leave Prepare.
            Log::Exception(e);
        }
    }

private:
    std::shared_ptr<sdk::IAppsFlyerSdk> appsFlyer_;
    std::shared_ptr<sdk::IFirebaseAnalyticsSdk> firebase_;
    engine::scene::World* world_ = nullptr;
};

}  // namespace

void AppsFlyerAnalyticsInstaller::InstallBindings() {
    auto& c = container();
    BindSdkUnlessBound<sdk::IAppsFlyerSdk, sdk::UnlinkedAppsFlyer>(c);
    c.Bind<IAnalyticsPlatform>()
        .FromMethod<AppsFlyerPlatform>([](engine::di::Container& from) {
            return std::make_shared<AppsFlyerPlatform>(from.ResolveShared<sdk::IAppsFlyerSdk>());
        })
        .AsSingle();
}

std::shared_ptr<core::IModuleInitializer> AppsFlyerAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<AppsFlyerInitializer>();
}

// Each gap in the settings is reported as a log warning, while the returned result is NoErrors in
// every case.
std::vector<core::ModuleVerificationResult> AppsFlyerAnalyticsInstaller::FindModuleErrors() {
    auto settings = LoadSettings();
    if (!settings) {
        Log::Warning("AppsFlyer settings is missing. Appsflyer will not work properly");
    } else if (settings->AppsFlyerDeveloperKey.empty() && settings->IosAppId.empty()) {
        Log::Warning("AppsFlyer configuration parameters is missing. Appsflyer will not work properly");
    } else if (settings->AppsFlyerDeveloperKey.empty()) {
        Log::Warning("AppsFlyer developer key is missing");
    }
    return {core::ModuleVerificationResult::NoErrors()};
}

}  // namespace gb::analytics
