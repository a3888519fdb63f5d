/*
 * Binds the Facebook service together with an analytics platform that uses it, and supplies the
 * initializer that starts the service. With a valid app id, the initializer either announces a
 * user already known or calls Init and waits for the callback, which activates the app first. Both
 * paths announce the user through a FacebookIdReceived signal.
 */
#include "game/analytics/AnalyticsFacebookPlatformInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Resources.h"
#include "game/analytics/FacebookIdReceived.h"
#include "game/analytics/FacebookPlatform.h"
#include "game/analytics/FacebookSettings.h"
#include "game/analytics/PhoneSdkBinding.h"
#include "game/analytics/sdk/UnlinkedSdks.h"

namespace gb::analytics {
using engine::core::Log;

namespace {

// Settings that fail to load count as an invalid id, so the service is then left unstarted.
bool HasValidAppId() {
    auto settings = engine::scene::Resources::Load<FacebookSettings>(FacebookSettings::kPath);
    return settings && settings->IsValidAppId();
}

class FacebookInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(sdk_)(signalBus_); }
    void Prepare() override {
        if (!HasValidAppId()) return;
        try {
            // Both conditions are needed for the shortcut: a service that is initialised but has
            // no user id still goes through Init.
            if (sdk_->IsInitialized() && sdk_->CurrentAccessTokenUserId()) {
                AnnounceUser(*sdk_, *signalBus_);
                return;
            }
            // The service calls back later: the callback keeps what it needs, not this initializer.
            sdk_->Init([sdk = sdk_, bus = signalBus_] {
                // The callback can arrive without a successful start; the app is then not
                // activated and no user is announced.
                if (!sdk->IsInitialized()) return;
                sdk->ActivateApp();
                AnnounceUser(*sdk, *bus);
            });
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }

private:
    static void AnnounceUser(sdk::IFacebookSdk& sdk, engine::di::SignalBus& bus) {
        // Without a user id no signal is fired, so listeners never receive an empty one.
        if (auto userId = sdk.CurrentAccessTokenUserId()) bus.Fire(FacebookIdReceived{*userId});
    }

    // Shared ownership lets the callback's copy keep the service alive after this initializer is
    // gone. The bus is a plain pointer and must outlive the callback.
    std::shared_ptr<sdk::IFacebookSdk> sdk_;
    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace

void AnalyticsFacebookPlatformInstaller::InstallBindings() {
    auto& c = container();
    BindSdkUnlessBound<sdk::IFacebookSdk, sdk::UnlinkedFacebook>(c);
    c.Bind<IAnalyticsPlatform>()
        .FromMethod<FacebookPlatform>([](engine::di::Container& from) {
            return std::make_shared<FacebookPlatform>(from.ResolveShared<sdk::IFacebookSdk>());
        })
        .AsSingle();
    c.Resolve<engine::di::SignalBus>().DeclareSignal<FacebookIdReceived>();
}

std::shared_ptr<core::IModuleInitializer> AnalyticsFacebookPlatformInstaller::ModuleInitializer() {
    return std::make_shared<FacebookInitializer>();
}

std::vector<core::ModuleVerificationResult> AnalyticsFacebookPlatformInstaller::FindModuleErrors() {
    // A missing app id is only a warning: the result still reports no errors.
    if (!HasValidAppId()) Log::Warning("Facebook app id is missing. Facebook will not work properly");
    return {core::ModuleVerificationResult::NoErrors()};
}

}  // namespace gb::analytics
