#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/RenderStats.h"

namespace gb::engine::ui {
class Image;
class Text;
class UiSystem;
struct UiNode;
}  // namespace gb::engine::ui

namespace gb::engine::render {

class Font;

// Draws the UI canvases over the frame, in their drawing order: images (plain, rounded,
// round, sprite, partly filled) and texts, each through its computed screen placement and
// with the opacity of its canvas groups. One batch per run of quads sharing a texture.
class GlUiPainter {
public:
    explicit GlUiPainter(std::string_view versionLine);
    ~GlUiPainter();
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    void Draw(ui::UiSystem& ui, glm::ivec2 viewport, RenderStats& stats);

private:
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint8_t color[4];
        glm::vec4 shape;
        glm::vec4 fill;
        glm::vec2 local;
    };
    struct Batch {
        GLuint sprite;  // 0: no sprite
        std::size_t first, count;
    };
    struct Corner {
        glm::vec2 screen;
        glm::vec2 uv;
        glm::vec2 local;
    };

    void AddImage(const ui::UiNode& node, const ui::Image& image);
    void AddText(const ui::UiNode& node, const ui::Text& text);
    // Two triangles over four corners given counter-clockwise from the bottom-left.
    void AddQuad(const Corner (&corners)[4], const glm::vec4& color, const glm::vec4& shape, const glm::vec4& fill,
                 GLuint sprite);
    GLuint SpriteTexture(const std::string& name);
    void UploadAtlas();

    GlProgram program_;
    GLint screenUniform_ = -1, atlasUniform_ = -1, spriteUniform_ = -1;
    GlStreamBuffer buffer_;
    GLuint vao_ = 0;
    GLuint atlas_ = 0;
    int atlasSize_ = 0;
    std::uint64_t atlasVersion_ = 0;
    std::shared_ptr<Font> font_;
    std::unordered_map<std::string, GLuint> sprites_;  // 0 for a sprite that cannot be loaded
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace gb::engine::render
