/*
 * Owns a framebuffer with an RGBA8 colour and a 24-bit depth renderbuffer. Bind rebuilds them only
 * when the requested size differs from the stored one; after drawing, PresentTo copies the colour
 * to framebuffer 0 and sets the viewport to match.
 */
#include "engine/render/GlRenderTarget.h"

#include <string>

#include "engine/core/Error.h"

namespace gb::engine::render {

GlRenderTarget::~GlRenderTarget() {
    Release();
}

// The glDelete calls ignore the name 0, so this also serves a target that was never bound or is
// only half built.
void GlRenderTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

void GlRenderTarget::Bind(glm::ivec2 size) {
    if (size != size_) {
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            throw Error("The off-screen render target is incomplete (status " + std::to_string(status) + ")");
        }
        // Recorded only once the framebuffer is complete, so a Bind after a failure builds again
        // instead of binding name 0.
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
}

void GlRenderTarget::PresentTo(glm::ivec2 viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: GL_LINEAR is not allowed when a blit includes depth.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, viewport.x, viewport.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
}

}  // namespace gb::engine::render
