/*
 * Records ad watches and tells how long ago the last one was, overall or for one placement. New
 * entries go to the front, so the first match is the latest. TimePoint::min() marks "no watch",
 * which Since turns into the longest duration.
 */
#include "game/ads/AdsInfoProvider.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "game/ads/ITimeProvider.h"

namespace gb::ads {

void AdsInfoProvider::Inject(engine::di::Injector& in) {
    in(timeProvider_);
}

void AdsInfoProvider::RegisterAdWatch(const std::string& placement, AdWatchResult result) {
    // Dropping the oldest entry first keeps the list at its capacity: the 33rd watch pushes out
    // the first.
    if (adInfos_.size() == kCapacity) adInfos_.pop_back();
    // The clocks look only at placement and time, so any registered result restarts them.
    adInfos_.insert(adInfos_.begin(), AdInfo{placement, timeProvider_->CurrentTime(), result});
}

AdsInfoProvider::TimePoint AdsInfoProvider::LastAdWatchTime() const {
    return adInfos_.empty() ? TimePoint::min() : adInfos_.front().WatchTime;
}

AdsInfoProvider::TimePoint AdsInfoProvider::LastAdWatchTime(const std::string& placement) const {
    auto found =
        std::find_if(adInfos_.begin(), adInfos_.end(), [&](const AdInfo& info) { return info.Placement == placement; });
    return found == adInfos_.end() ? TimePoint::min() : found->WatchTime;
}

// Measured from the minimum time the difference would overflow: the answer is simply "forever".
IAdsInfoProvider::Duration AdsInfoProvider::Since(TimePoint time) const {
    if (time == TimePoint::min()) return Duration::max();
    return timeProvider_->CurrentTime() - time;
}

IAdsInfoProvider::Duration AdsInfoProvider::TimeSinceLastAdWatched() const {
    return Since(LastAdWatchTime());
}

IAdsInfoProvider::Duration AdsInfoProvider::TimeSinceLastAdWatched(const std::string& placement) const {
    return Since(LastAdWatchTime(placement));
}

}  // namespace gb::ads
