/*
 * Imitates an ad network: a delayed coroutine sets the flag that the availability queries return,
 * and both kinds of ad go through one Show coroutine, which opens a window and waits for the task
 * of its options. Inject must come before Start, because the delay is taken from the injected
 * engine. The shared alive flag lets both coroutines resume after the provider is gone without
 * touching its members.
 */
#include "game/fakeads/FakeAdProvider.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/AsyncTools.h"
#include "game/ui/FakeAdWindow.h"
#include "game/ui/FakeBannerPanel.h"
#include "game/ui/UiBuilder.h"

namespace gb::ads {
using engine::async::Task;

FakeAdProvider* FakeAdProvider::EditorInstance = nullptr;

namespace {
// The flag is taken by value so that the coroutine keeps it alive; isReady refers into the
// provider and may be written only while the flag is true.
Task<void> BecomeReadyAfter(core::AsyncTools& tools, float seconds, std::shared_ptr<bool> alive, bool& isReady) {
    co_await tools.GetAwaiter(seconds);
    if (*alive) isReady = true;
}
}  // namespace

FakeAdProvider::~FakeAdProvider() {
    *alive_ = false;
    // A provider started later may have replaced this one, and its pointer must then stay.
    if (EditorInstance == this) EditorInstance = nullptr;
}

void FakeAdProvider::Inject(engine::di::Injector& in) {
    in(uiBuilder_)(engine_);
}

void FakeAdProvider::Start() {
    BecomeReadyAfter(core::AsyncTools::Of(*engine_), initDelay, alive_, isReady);
    EditorInstance = this;
}

Task<AdWatchResult> FakeAdProvider::Show(std::string placement, bool isRewarded) {
    auto options = std::make_shared<ui::FakeAdWindowOptions>();
    options->Placement = std::move(placement);
    options->IsRewarded = isRewarded;
    auto result = options->Tcs.GetTask();
    auto& opened = uiBuilder_->CreateWindowWithOptions<ui::FakeAdWindow>(options, ui::UiRootType::Local);
    window = engine::scene::Ref<ui::FakeAdWindow>(&opened);
    // Copied before the wait, since alive_ itself cannot be read once the provider is destroyed.
    auto alive = alive_;
    const AdWatchResult watched = co_await result;
    if (*alive) window = {};
    co_return watched;
}

Task<AdWatchResult> FakeAdProvider::ShowInterstitialAd(std::string placement) {
    return Show(std::move(placement), false);
}

Task<AdWatchResult> FakeAdProvider::ShowRewardedAd(std::string placement) {
    return Show(std::move(placement), true);
}

void FakeAdProvider::ForceCloseAd() {
    // With no ad window open the call does nothing.
    if (auto* open = window.get()) open->Cancel();
}

// The banner panel sits over the windows of the UI root, made the first time the banner is used.
ui::FakeBannerPanel* FakeAdProvider::BannerPanel() {
    if (auto* panel = bannerPanel_.get()) return panel;
    auto prefab = engine::scene::Resources::LoadTemplate(kBannerTemplate);
    if (!prefab) {
        engine::core::Log::Error(std::string("The fake banner has no template at ") + kBannerTemplate);
        return nullptr;
    }
    auto& created = uiBuilder_->SpawnElement(*prefab, ui::UiRootType::Local);
    bannerPanel_ = engine::scene::Ref<ui::FakeBannerPanel>(created.GetComponent<ui::FakeBannerPanel>());
    return bannerPanel_.get();
}

void FakeAdProvider::ShowBanner() {
    if (auto* panel = BannerPanel()) panel->SetVisible(true);
}

void FakeAdProvider::HideBanner() {
    if (auto* panel = BannerPanel()) panel->SetVisible(false);
}

}  // namespace gb::ads
