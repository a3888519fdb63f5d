#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/HapticDevice.h"

namespace gb::engine::app {

// Rumble through SDL: a game controller that can rumble, else the first haptic device that
// plays simple rumbles (on Android, the phone's vibrator).
class SdlHapticDevice : public HapticDevice {
public:
    // nullptr with the reason in `error` when nothing can vibrate.
    static std::unique_ptr<SdlHapticDevice> Open(std::string& error);
    ~SdlHapticDevice() override;

    void Rumble(const HapticPulse& pulse) override;
    void Stop() override;
    std::string Describe() const override { return description_; }

private:
    SdlHapticDevice() = default;

    SDL_GameController* controller_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    std::string description_;
};

}  // namespace gb::engine::app
