#pragma once
#include <string>

#include "engine/app/HapticPulse.h"

namespace gb::engine::app {

class Engine;

// Where vibrations go: a game controller's rumble, an SDL haptic device (a phone's vibrator
// on Android), or nothing at all.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    // Replaces whatever vibration is under way.
    virtual void Rumble(const HapticPulse& pulse) = 0;
    virtual void Stop() = 0;
    virtual std::string Describe() const = 0;

    // Gives the engine its device: the first one SDL finds that can rumble when `withDevice`,
    // else (or when there is none) the quiet one.
    static HapticDevice& Install(Engine& engine, bool withDevice);
    // The engine's device; the quiet one when none was installed.
    static HapticDevice& Of(Engine& engine);
};

}  // namespace gb::engine::app
