#include "game/analyticsrouters/FPSCounter.h"

#include <algorithm>
#include <numeric>

#include "engine/app/Engine.h"
#include "engine/core/Rounding.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/analyticsrouters/FPSAnalyzed.h"

namespace gb::analytics {

void FPSCounter::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void FPSCounter::Awake() {
    // Fewer than two frames leave nothing to measure between reports.
    framesCount = std::max(framesCount, 2);
    framesLenghtData.assign(static_cast<std::size_t>(framesCount), 0.0f);
}

void FPSCounter::Update() {
    if (currentFrame >= framesCount - 1) Report();
    framesLenghtData[static_cast<std::size_t>(currentFrame)] =
        engine::app::Engine::Of(gameObject()).clock().unscaledDeltaTime();
    ++currentFrame;
}

// The report covers the frames since the previous one; the buffer's last slot is still zero,
// and counts in the average and sorts first.
void FPSCounter::Report() {
    std::sort(framesLenghtData.begin(), framesLenghtData.end());
    const auto count = static_cast<std::size_t>(framesCount);
    auto at = [&](double fraction) {
        const auto index = static_cast<std::size_t>(engine::core::RoundToEven(count * fraction));
        return framesLenghtData[std::min(index, count - 1)];
    };
    FPSAnalyzed stats;
    stats.AvgFrameLenght = std::accumulate(framesLenghtData.begin(), framesLenghtData.end(), 0.0f) / framesCount * 1000;
    stats.MaxFrameLenght = framesLenghtData.back() * 1000;
    stats.MedianFrameLenght = framesLenghtData[count / 2] * 1000;
    stats.PercentileFrameLenght80 = at(0.8) * 1000;
    stats.PercentileFrameLenght95 = at(0.95) * 1000;
    if (signalBus_) signalBus_->Fire(stats);
    std::fill(framesLenghtData.begin(), framesLenghtData.end(), 0.0f);
    currentFrame = 0;
}

}  // namespace gb::analytics
