/*
 * Keeps the audio device as an engine service and falls back to the null device, so callers get a
 * usable reference with or without sound.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/app/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace gb::engine::audio {

AudioDevice& AudioDevice::Install(app::Engine& engine, bool withSound) {
    std::unique_ptr<AudioDevice> device;
    if (withSound) {
        std::string error;
        device = SdlAudioDevice::Open(error);
        if (!device) core::Log::Warning("No sound: " + error);
    }
    if (!device) device = std::make_unique<NullAudioDevice>();
    AudioDevice& installed = engine.SetService<AudioDevice>(std::move(device));
    // Looks the device up at each change instead of capturing it, so a device set later is the one
    // paused.
    engine.AddPauseListener([&engine](bool paused) { Of(engine).SetPaused(paused); });
    return installed;
}

AudioDevice& AudioDevice::Of(app::Engine& engine) {
    if (auto* device = engine.FindService<AudioDevice>()) return *device;
    // Stored in the engine, so later calls find this same device and its mixer levels.
    return engine.SetService<AudioDevice>(std::make_unique<NullAudioDevice>());
}

}  // namespace gb::engine::audio
