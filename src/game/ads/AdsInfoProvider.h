#pragma once
#include "engine/di/Interfaces.h"
#include "game/ads/IAdsInfoProvider.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::ads {

class ITimeProvider;

// The watch history in memory: at most kCapacity entries, newest first. A placement with no
// entry left was last watched at the beginning of time, so it never caps.
class AdsInfoProvider : public IAdsInfoProvider {
public:
    using Interfaces = engine::di::Interfaces<IAdsInfoProvider>;
    static constexpr std::size_t kCapacity = 32;

    void Inject(engine::di::Injector& in);

    void RegisterAdWatch(const std::string& placement, AdWatchResult result) override;
    Duration TimeSinceLastAdWatched() const override;
    Duration TimeSinceLastAdWatched(const std::string& placement) const override;
    const std::vector<AdInfo>& AdInfos() const override { return adInfos_; }

private:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint LastAdWatchTime() const;
    TimePoint LastAdWatchTime(const std::string& placement) const;
    Duration Since(TimePoint time) const;

    ITimeProvider* timeProvider_ = nullptr;
    std::vector<AdInfo> adInfos_;
};

}  // namespace gb::ads
