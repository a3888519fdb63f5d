#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace gb::engine::render {

// An RGBA8 picture of the screen as read back from the GPU: row 0 is the bottom row,
// as screen coordinates have it.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height) : width_(width), height_(height), rgba_(std::size_t(width) * height * 4, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return rgba_.empty(); }
    std::uint8_t* data() { return rgba_.data(); }
    const std::uint8_t* data() const { return rgba_.data(); }

    // Channels 0..255 of the pixel at (x, y) from the bottom-left.
    glm::u8vec4 At(int x, int y) const {
        const std::uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Writes a PNG, top row first as image files go; false with the reason in `error`.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace gb::engine::render
