#pragma once
#include <glm/vec2.hpp>

#include "engine/render/GlApi.h"

namespace gb::engine::render {

// An off-screen colour and depth buffer the scene can be drawn into at a size of its own,
// then stretched over the window's back buffer.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Makes the target `size` pixels large (storage is kept while the size stays) and draws
    // into it from now on.
    void Bind(glm::ivec2 size);
    // Stretches the target over the back buffer's `viewport`, smoothing as it goes, and draws
    // into the back buffer from now on.
    void PresentTo(glm::ivec2 viewport) const;
    glm::ivec2 size() const { return size_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace gb::engine::render
