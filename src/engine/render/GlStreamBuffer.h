#pragma once
#include <cstddef>

#include "engine/render/GlApi.h"

namespace gb::engine::render {

// A vertex buffer refilled every frame: each upload orphans the old storage, so the
// driver never waits for the GPU to finish reading it.
class GlStreamBuffer {
public:
    GlStreamBuffer() { glGenBuffers(1, &buffer_); }
    ~GlStreamBuffer() { glDeleteBuffers(1, &buffer_); }
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    GLuint id() const { return buffer_; }
    // Binds the buffer to GL_ARRAY_BUFFER and fills it.
    void Upload(const void* data, std::size_t bytes) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        if (bytes > capacity_) capacity_ = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }

private:
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace gb::engine::render
