#pragma once
#include "engine/render/RenderDevice.h"

namespace gb::engine::render {

// The headless renderer: draws nothing and reads back nothing.
class NullRenderDevice : public RenderDevice {
public:
    void Render(scene::World&, glm::ivec2) override {}
    PixelBuffer ReadPixels() override { return {}; }
    std::string Describe() const override { return "none"; }
};

}  // namespace gb::engine::render
