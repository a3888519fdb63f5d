/*
 * Asks the advertiser about the derived command's placement at the current level and, if allowed,
 * waits until the interstitial ends, discarding its result.
 */
#include "game/ads/ShowAdCommand.h"

#include "engine/di/Container.h"
#include "game/ads/IAdvertiser.h"
#include "game/levels/ILevelProvider.h"

namespace gb::ads {

void ShowAdCommand::Inject(engine::di::Injector& in) {
    in(advertiser_)(levelProvider_);
}

engine::async::Task<void> ShowAdCommand::Execute() {
    if (!advertiser_->HasInterstitialAndNotCapped(Placement(), levelProvider_->CurrentLevelNumber())) co_return;
    co_await advertiser_->ShowInterstitialAd(Placement());
}

}  // namespace gb::ads
