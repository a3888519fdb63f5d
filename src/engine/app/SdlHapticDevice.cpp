/*
 * Finds one SDL device that can rumble and converts pulses to SDL's units for it. Open keeps at
 * most one handle, controller before haptic, and Rumble and Stop go to the one that is set. The
 * subsystems started in Open stay up until the destructor has closed the handle.
 */
#include "engine/app/SdlHapticDevice.h"

#include <algorithm>
#include <cmath>

namespace gb::engine::app {
namespace {
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

// Scales 0..1 to 16 bits: 0.5 gives 32768 and 2 is held to 65535. NaN is caught first because
// clamp would pass it on to lround.
Uint16 MotorLevel(float strength) {
    float level = std::isfinite(strength) ? std::clamp(strength, 0.f, 1.f) : 0.f;
    return static_cast<Uint16>(std::lround(level * 0xFFFF));
}

// 0.25 s gives 250 ms; a positive time under half a millisecond rounds to 0, which Rumble treats
// as a stop.
Uint32 Milliseconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<Uint32>(std::lround(seconds * 1000)) : 0;
}
}  // namespace

std::unique_ptr<SdlHapticDevice> SdlHapticDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlHapticDevice> device(new SdlHapticDevice());
    for (int i = 0; i < SDL_NumJoysticks() && !device->controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller)) {
            device->controller_ = controller;
            const char* name = SDL_GameControllerName(controller);
            device->description_ = std::string("controller rumble: ") + (name ? name : "unnamed");
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    // Skipped once a controller was taken. SDL needs a successful rumble init before it can play
    // simple rumbles, so a device that fails it is closed again.
    for (int i = 0; i < SDL_NumHaptics() && !device->controller_ && !device->haptic_; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device->haptic_ = haptic;
            const char* name = SDL_HapticName(i);
            device->description_ = std::string("haptic: ") + (name ? name : "unnamed");
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
    if (!device->controller_ && !device->haptic_) {
        error = "no controller or haptic device can rumble";
        return nullptr;  // the destructor gives the subsystems back
    }
    return device;
}

SdlHapticDevice::~SdlHapticDevice() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticDevice::Rumble(const HapticPulse& pulse) {
    const Uint32 ms = Milliseconds(pulse.seconds);
    // A pulse without a usable length still replaces the one under way, with silence.
    if (ms == 0) return Stop();
    if (controller_) {
        SDL_GameControllerRumble(controller_, MotorLevel(pulse.lowFrequency), MotorLevel(pulse.highFrequency), ms);
    } else if (haptic_) {
        // One strength only: 0.2 low and 0.7 high play at 0.7.
        float strength = std::max(pulse.lowFrequency, pulse.highFrequency);
        SDL_HapticRumblePlay(haptic_, std::isfinite(strength) ? std::clamp(strength, 0.f, 1.f) : 0.f, ms);
    }
}

void SdlHapticDevice::Stop() {
    if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
    if (haptic_) SDL_HapticRumbleStop(haptic_);
}

}  // namespace gb::engine::app
