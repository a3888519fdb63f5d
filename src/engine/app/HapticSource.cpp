#include "engine/app/HapticSource.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/app/HapticDevice.h"

namespace gb::engine::app {
namespace {
// The device of the engine that runs the source's world.
HapticDevice* Device(const HapticSource& source) {
    return &HapticDevice::Of(Engine::Of(source.gameObject()));
}
}  // namespace

void HapticSource::PlaySequence(std::vector<HapticPulse> pulses) {
    pulses_ = std::move(pulses);
    next_ = 0;
    if (pulses_.empty()) return Stop();
    StartNext();
}

void HapticSource::Stop() {
    const bool wasPlaying = isPlaying();
    pulses_.clear();
    next_ = 0;
    left_ = 0;
    if (wasPlaying)
        if (HapticDevice* device = Device(*this)) device->Stop();
}

void HapticSource::StartNext() {
    const HapticPulse& pulse = pulses_[next_++];
    left_ = std::isfinite(pulse.seconds) && pulse.seconds > 0 ? pulse.seconds : 0;
    ++played_;
    if (HapticDevice* device = Device(*this)) device->Rumble(pulse);
}

void HapticSource::Update() {
    if (!isPlaying()) return;
    left_ -= gameObject().world().clock().unscaledDeltaTime();
    if (left_ > 0) return;
    if (next_ < pulses_.size()) {
        StartNext();
    } else {
        // The device stops a pulse by itself when its time is up; only the queue is done.
        pulses_.clear();
        next_ = 0;
    }
}

}  // namespace gb::engine::app
