#pragma once

namespace gb::engine::render {

// What the last frame drew, for the debug panel and benchmarks.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int meshes = 0;
    int triangles = 0;
    int particles = 0;
    int trails = 0;
    int uiQuads = 0;
};

}  // namespace gb::engine::render
