#pragma once

namespace gb::engine::render {

// How much the renderer draws, so a slower device can trade looks for frame time. The
// defaults draw everything at the window's own resolution.
struct RenderQuality {
    // The 3D scene's share of the window's width and height, in (0, 1]; below 1 the scene is
    // drawn small and stretched over the window, while the UI keeps the full resolution.
    float resolutionScale = 1;
    // The contact shadows under objects (mesh renderers marked `contactShadow`).
    bool shadows = true;
    // Particles and trails.
    bool effects = true;

    // Whether `scale` is a resolution scale the renderer can draw at.
    static bool IsValidScale(float scale) { return scale > 0 && scale <= 1; }
};

}  // namespace gb::engine::render
