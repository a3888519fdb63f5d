/*
 * Picks the haptic device an engine owns and stores it as a service under the base type, so
 * lookups find it whichever implementation was chosen.
 */
#include "engine/app/HapticDevice.h"

#include "engine/app/Engine.h"
#include "engine/app/NullHapticDevice.h"
#include "engine/app/SdlHapticDevice.h"
#include "engine/core/Log.h"

namespace gb::engine::app {

HapticDevice& HapticDevice::Install(Engine& engine, bool withDevice) {
    std::unique_ptr<HapticDevice> device;
    if (withDevice) {
        std::string error;
        device = SdlHapticDevice::Open(error);
        // Most desktops have nothing that vibrates: that is normal, not worth a warning.
        if (!device) core::Log::Info("No vibrations: " + error);
    }
    if (!device) device = std::make_unique<NullHapticDevice>();
    return engine.SetService<HapticDevice>(std::move(device));
}

// A lookup can install: on an engine without a device it stores a quiet one, which later calls
// then find.
HapticDevice& HapticDevice::Of(Engine& engine) {
    if (auto* device = engine.FindService<HapticDevice>()) return *device;
    return engine.SetService<HapticDevice>(std::make_unique<NullHapticDevice>());
}

}  // namespace gb::engine::app
