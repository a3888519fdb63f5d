/*
 * Binds the Firebase SDK and a single analytics platform built on it, then supplies an initializer
 * that logs the app-open event through the same interface. Injection has to come before Prepare,
 * which uses the SDK pointer unchecked.
 */
#include "game/analytics/FirebaseAnalyticsInstaller.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/analytics/FirebaseAnalyticsPlatform.h"
#include "game/analytics/PhoneSdkBinding.h"
#include "game/analytics/sdk/UnlinkedSdks.h"

namespace gb::analytics {
using engine::core::Log;

namespace {
class FirebaseAnalyticsInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(sdk_); }
    void Prepare() override {
        // A std::exception thrown while logging the event ends here as a log entry and does not
        // leave Prepare.
        try {
            sdk_->LogEvent(sdk::IFirebaseAnalyticsSdk::kEventAppOpen);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }

private:
    std::shared_ptr<sdk::IFirebaseAnalyticsSdk> sdk_;
};
}  // namespace

void FirebaseAnalyticsInstaller::InstallBindings() {
    auto& c = container();
    // An SDK binding made before this call is kept; the unlinked one fills the gap otherwise.
    BindSdkUnlessBound<sdk::IFirebaseAnalyticsSdk, sdk::UnlinkedFirebaseAnalytics>(c);
    c.Bind<IAnalyticsPlatform>()
        .FromMethod<FirebaseAnalyticsPlatform>([](engine::di::Container& from) {
            return std::make_shared<FirebaseAnalyticsPlatform>(from.ResolveShared<sdk::IFirebaseAnalyticsSdk>());
        })
        .AsSingle();
}

std::shared_ptr<core::IModuleInitializer> FirebaseAnalyticsInstaller::ModuleInitializer() {
    return std::make_shared<FirebaseAnalyticsInitializer>();
}

std::vector<core::ModuleVerificationResult> FirebaseAnalyticsInstaller::FindModuleErrors() {
    // A missing configuration only warns: the result is still NoErrors, so verification does not
    // fail because of it.
    if (!engine::scene::Resources::LoadText(kConfigurationFile))
        Log::Warning("Firebase configuration file is missing. Firebase will not work properly");
    return {core::ModuleVerificationResult::NoErrors()};
}

}  // namespace gb::analytics
