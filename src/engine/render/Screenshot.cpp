/*
 * Takes one picture of a running engine through a render-stage hook that reads the pixels back,
 * writes the PNG, records the result and requests quit. The caller and the hook share the outcome,
 * which only the hook changes.
 */
#include "engine/render/Screenshot.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace gb::engine::render {

std::shared_ptr<const Screenshot::Outcome> Screenshot::Arm(app::Engine& engine, std::filesystem::path file, int frame) {
    auto outcome = std::make_shared<Outcome>();
    // A render hook added after the device's own, so it sees the finished frame.
    engine.AddStageHook(app::FrameStage::Render, [&engine, file = std::move(file), frame, outcome] {
        // Testing for "at least" still takes the picture when armed past that frame; `taken`
        // limits it to one attempt, even a failed one.
        if (outcome->taken || engine.clock().frameCount() < frame) return;
        outcome->taken = true;
        PixelBuffer pixels = RenderDevice::Of(engine).ReadPixels();
        outcome->written = pixels.WritePng(file, outcome->error);
        if (outcome->written) {
            core::Log::Info("Screenshot of frame " + std::to_string(engine.clock().frameCount()) + " written to " +
                            file.string());
        } else {
            core::Log::Error("Cannot write the screenshot: " + outcome->error);
        }
        engine.RequestQuit();
    });
    return outcome;
}

}  // namespace gb::engine::render
