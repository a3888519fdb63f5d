#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderStats.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::engine::scene {
class World;
}

namespace gb::engine::render {

// Draws the loaded scenes each frame: every camera's view of the world, then the UI
// canvases. Windowed runs draw with the GPU; headless runs have the null device, which
// draws nothing, while the components it would draw (particles, trails) still simulate.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // One frame into the back buffer, `viewport` pixels large.
    virtual void Render(scene::World& world, glm::ivec2 viewport) = 0;
    // The last drawn frame; empty on the null device.
    virtual PixelBuffer ReadPixels() = 0;
    // "OpenGL 4.5 (Core Profile) Mesa ..." or "none".
    virtual std::string Describe() const = 0;
    const RenderStats& stats() const { return stats_; }
    // What the next frames draw; read at the start of every frame.
    RenderQuality& quality() { return quality_; }
    const RenderQuality& quality() const { return quality_; }

    // Gives the engine its device: the GPU one when the platform has a GL context (the null
    // one, with an error line, if that cannot start), else the null one; it draws in the
    // engine's render stage from then on.
    static RenderDevice& Install(app::Engine& engine);
    // The engine's device; the null one when none was installed.
    static RenderDevice& Of(app::Engine& engine);

protected:
    RenderStats stats_;
    RenderQuality quality_;
};

}  // namespace gb::engine::render
