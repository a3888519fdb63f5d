/*
 * Saves a picture as a PNG through stb_image_write, flipping it by pointer steps rather than by
 * copying rows.
 */
#include "engine/render/PixelBuffer.h"

#include "stb_image_write.h"

namespace gb::engine::render {

bool PixelBuffer::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "there is no picture to write";
        return false;
    }
    // Bottom-up rows: start at the last row and step backwards.
    int stride = width_ * 4;
    // For 2 by 3 pixels the stride is 8, so rows are read from bytes 16, 8 and 0.
    const std::uint8_t* lastRow = rgba_.data() + std::size_t(height_ - 1) * stride;
    if (!stbi_write_png(file.string().c_str(), width_, height_, 4, lastRow, -stride)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace gb::engine::render
