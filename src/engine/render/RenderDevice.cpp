/*
 * Picks the engine's render device and ties it to the Render stage of each frame. Install tries
 * the GL device if the platform has graphics and falls back to the null device, so a failed start
 * is logged but doesn't end the program.
 */
#include "engine/render/RenderDevice.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"

namespace gb::engine::render {
namespace {
// Marks an engine whose render stage already draws through its device.
struct RenderStageHooked {};
}  // namespace

RenderDevice& RenderDevice::Install(app::Engine& engine) {
    std::unique_ptr<RenderDevice> device;
    if (engine.platform().HasGraphics()) {
        try {
            device = std::make_unique<GlRenderDevice>();
        } catch (const std::exception& e) {
            core::Log::Error(std::string("The GPU renderer cannot start: ") + e.what());
        }
    }
    if (!device) device = std::make_unique<NullRenderDevice>();
    RenderDevice& installed = engine.SetService<RenderDevice>(std::move(device));
    // A second Install swaps the device but must not add a second hook, or each frame would be
    // rendered twice.
    if (!engine.FindService<RenderStageHooked>()) {
        engine.SetService(std::make_unique<RenderStageHooked>());
        engine.AddStageHook(app::FrameStage::Render, [&engine] {
            const auto& info = engine.info();
            // Looked up on each frame, so the hook follows a swapped device.
            Of(engine).Render(engine.world(), {info.screenWidth, info.screenHeight});
        });
    }
    return installed;
}

RenderDevice& RenderDevice::Of(app::Engine& engine) {
    if (auto* device = engine.FindService<RenderDevice>()) return *device;
    return engine.SetService<RenderDevice>(std::make_unique<NullRenderDevice>());
}

}  // namespace gb::engine::render
