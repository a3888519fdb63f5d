/*
 * Turns the UI canvases into one triangle list per frame and draws it with a single shader
 * program. Draw walks the canvas nodes, AddImage and AddText turn graphics into quads, and AddQuad
 * appends these to vertices_, opening a new batch when the sprite texture changes. Once the list
 * is complete, the font atlas is brought up to date, the vertices are streamed and the batches are
 * drawn in the order they were collected, so later graphics cover earlier ones. Sprite textures
 * are loaded on first use and kept until the painter is destroyed.
 */
#include "engine/render/GlUiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/Font.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "stb_image.h"

namespace gb::engine::render {
namespace {
// Written to shape.x of each vertex; they are floats because they share a vec4 attribute with the
// radius and the pixel size.
constexpr float kShapeRectangle = 0, kShapeRounded = 1, kShapeEllipse = 2, kShapeGlyph = 3, kShapeSprite = 4;
constexpr float kBoldWeight = 0.09f;  // how far bold glyphs grow into their distance field

// The extension is compared in lower case, so "Logo.PNG" passes. The lambda takes unsigned char
// because tolower is undefined for negative char values.
bool IsImageFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".tga" || ext == ".bmp";
}
}  // namespace

GlUiPainter::GlUiPainter(std::string_view versionLine)
    : program_(versionLine, kUiShader.vertex, kUiShader.fragment, kUiShader.name), font_(Font::Default()) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // Must be bound before the attributes are set: glVertexAttribPointer stores the current array
    // buffer in the vertex array. Upload refills the same buffer name, so the pointers stay valid
    // from frame to frame.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    constexpr GLsizei stride = sizeof(UiVertex);
    auto attribute = [&](GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    attribute(3, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, fill));
    attribute(5, 2, GL_FLOAT, false, offsetof(UiVertex, local));
    glBindVertexArray(0);
    glGenTextures(1, &atlas_);
    screenUniform_ = program_.Uniform("u_screen");
    atlasUniform_ = program_.Uniform("u_atlas");
    spriteUniform_ = program_.Uniform("u_sprite");
}

// Needs the GL context to be current still, since it deletes textures and the vertex array.
GlUiPainter::~GlUiPainter() {
    for (auto& [name, texture] : sprites_)
        if (texture) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &atlas_);
    glDeleteVertexArrays(1, &vao_);
}

void GlUiPainter::AddQuad(const Corner (&c)[4], const glm::vec4& color, const glm::vec4& shape, const glm::vec4& fill,
                          GLuint sprite) {
    // Only neighbouring quads are merged: sprites A, A, B, A give three batches, because joining
    // the last A to the first two would break the drawing order.
    if (batches_.empty() || batches_.back().sprite != sprite) batches_.push_back({sprite, vertices_.size(), 0});
    UiVertex v{};
    for (int k = 0; k < 4; ++k) v.color[k] = ToByte(color[k]);
    v.shape = shape;
    v.fill = fill;
    // There is no index buffer, so corners 0 and 2, the shared diagonal, are stored twice and each
    // quad takes six vertices.
    for (int index : {0, 1, 2, 0, 2, 3}) {
        v.position = c[index].screen;
        v.uv = c[index].uv;
        v.local = c[index].local;
        vertices_.push_back(v);
    }
    batches_.back().count += 6;
}

void GlUiPainter::AddImage(const ui::UiNode& node, const ui::Image& image) {
    glm::vec4 color = image.DrawColor(node.alpha);
    const ui::UiPlacement& placement = node.placement;
    core::Rect rect = placement.localRect();
    // Besides skipping what can't be seen, this keeps the divisions by the rectangle's width and
    // height below away from zero.
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0 || image.EffectiveFill() <= 0) return;
    core::Rect shown = image.FilledRect(rect);
    glm::vec2 scale = placement.pixelScale();
    glm::vec2 pixels = glm::vec2(rect.width, rect.height) * scale;

    GLuint sprite = image.sprite.empty() ? 0 : SpriteTexture(image.sprite);
    // Holds the kind, the corner radius and the size in pixels of the whole rectangle, even when
    // only a part of it is shown.
    glm::vec4 shape{kShapeRectangle, 0, pixels};
    // A loaded sprite takes precedence over image.shape and leaves the radius at 0.
    if (sprite) {
        shape.x = kShapeSprite;
    } else if (image.shape == ui::ImageShape::RoundedRectangle) {
        shape.x = kShapeRounded;
        // One radius has to serve both axes, so the smaller scale is used: a radius of 10 at a
        // scale of (2, 1.5) becomes 15 pixels.
        shape.y = image.EffectiveCornerRadius({rect.width, rect.height}) * std::min(scale.x, scale.y);
    } else if (image.shape == ui::ImageShape::Circle) {
        shape.x = kShapeEllipse;
    }
    glm::vec4 fill{0};
    if (image.imageType == ui::ImageType::Filled && image.fillMethod == ui::FillMethod::Radial360) {
        auto arc = image.RadialArc();
        // Holds an on flag, the swept share of the circle, the start in radians and a flag for
        // negative sweeps: -90 degrees starting at 180 gives {1, 0.25, 3.14, 1}. Other images keep
        // all zeros.
        fill = {1, std::abs(arc.sweepDegrees) / 360.f, glm::radians(arc.startDegrees), arc.sweepDegrees < 0 ? 1 : 0};
    }
    Corner corners[4];
    glm::vec2 points[4] = {{shown.x, shown.y},
                           {shown.x + shown.width, shown.y},
                           {shown.x + shown.width, shown.y + shown.height},
                           {shown.x, shown.y + shown.height}};
    for (int k = 0; k < 4; ++k) {
        // Measured against the whole rectangle, not the shown part, so a partial fill crops the
        // sprite instead of squeezing it: showing the left 50 units of 200 makes local.x run from
        // 0 to 0.25.
        glm::vec2 local = (points[k] - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.width, rect.height);
        // Image files store their top row first.
        corners[k] = {placement.LocalToScreen(points[k]), {local.x, 1 - local.y}, local};
    }
    AddQuad(corners, color, shape, fill, sprite);
}

void GlUiPainter::AddText(const ui::UiNode& node, const ui::Text& text) {
    if (!font_) return;
    auto runs = text.Runs();
    for (auto& run : runs) {
        // The tint multiplies all four channels, the node's opacity only alpha: a run with alpha
        // 0.8, a tint alpha of 0.5 and a node alpha of 0.5 end up at 0.2.
        run.color *= text.tint;
        run.color.a *= node.alpha;
    }
    const ui::UiPlacement& placement = node.placement;
    core::Rect rect = placement.localRect();
    TextStyle style{text.fontSize, text.AlignmentFactors(), text.wrap};
    auto layout = TextLayout::Layout(*font_, runs, style, {rect.width, rect.height});
    glm::vec2 origin(rect.x, rect.y);
    for (const auto& q : layout.quads) {
        if (q.color.a <= 0) continue;
        glm::vec2 lo = origin + q.min, hi = origin + q.max;
        // The skew shifts only the two top corners, which slants the glyph while its bottom edge
        // stays in place. The bottom corners take uvMax.y because v runs downwards in the atlas.
        Corner corners[4] = {
            {placement.LocalToScreen(lo), {q.uvMin.x, q.uvMax.y}, {0, 0}},
            {placement.LocalToScreen({hi.x, lo.y}), {q.uvMax.x, q.uvMax.y}, {1, 0}},
            {placement.LocalToScreen({hi.x + q.skew, hi.y}), {q.uvMax.x, q.uvMin.y}, {1, 1}},
            {placement.LocalToScreen({lo.x + q.skew, hi.y}), {q.uvMin.x, q.uvMin.y}, {0, 1}},
        };
        // For glyphs shape.y carries the bold weight instead of a radius. Sprite 0 lets text share
        // a batch with plain shapes.
        AddQuad(corners, q.color, {kShapeGlyph, q.bold ? kBoldWeight : 0, 0, 0}, glm::vec4(0), 0);
    }
}

// Results are cached by name, failures included, so a missing file is not searched for again each
// frame, and one that appears later is not picked up.
GLuint GlUiPainter::SpriteTexture(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    GLuint texture = 0;
    auto file = scene::Resources::Locate(name);
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return RGBA whatever the file holds, as the upload below
    // expects. A name not located, another extension and a failed decode all end in null.
    stbi_uc* pixels = file && IsImageFile(*file) ? stbi_load(file->string().c_str(), &w, &h, &channels, 4) : nullptr;
    if (pixels) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        stbi_image_free(pixels);
    } else {
        // Drawn as its plain shape instead; said once.
        core::Log::Error("Sprite " + name + " wasn't found or is not an image");
    }
    sprites_.emplace(name, texture);
    return texture;
}

void GlUiPainter::UploadAtlas() {
    if (!font_ || font_->atlasVersion() == atlasVersion_) return;
    atlasVersion_ = font_->atlasVersion();
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows are tightly packed single bytes; under GL's default alignment of 4, a width that
    // is not a multiple of 4 would be read with shifted rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int size = font_->atlasSize();
    // A changed size needs new storage, while the same size overwrites the pixels in place.
    if (size != atlasSize_) {
        atlasSize_ = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, font_->atlas().data());
        // The atlas has no mipmaps, and GL's default minifying filter would leave such a texture
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE, font_->atlas().data());
    }
}

void GlUiPainter::Draw(ui::UiSystem& ui, glm::ivec2 viewport, RenderStats& stats) {
    vertices_.clear();
    batches_.clear();
    for (ui::Canvas* canvas : ui.Canvases()) {
        for (const ui::UiNode& node : ui::UiLayout::Collect(*canvas)) {
            for (const auto& component : node.object->components()) {
                auto* graphic = dynamic_cast<const ui::Graphic*>(component.get());
                if (!graphic || component->IsDestroyed() || !graphic->isActiveAndEnabled()) continue;
                if (auto* image = dynamic_cast<const ui::Image*>(graphic)) AddImage(node, *image);
                if (auto* text = dynamic_cast<const ui::Text*>(graphic)) AddText(node, *text);
            }
        }
    }
    if (vertices_.empty()) return;
    // Has to follow the collecting loop: if laying out text changes the atlas, the new pixels must
    // be there before the quads that use them are drawn.
    UploadAtlas();

    // Order alone decides what covers what, so depth is not tested; culling is off because a
    // mirroring placement would reverse a quad's winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the frame's coverage is kept: alpha 0.5 over an opaque
    // pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    GlProgram::Set(screenUniform_, glm::vec2(viewport));
    // The atlas stays on texture unit 0 for the whole pass, and only unit 1 changes between
    // batches.
    GlProgram::Set(atlasUniform_, 0);
    GlProgram::Set(spriteUniform_, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    glBindVertexArray(vao_);
    for (const Batch& batch : batches_) {
        glActiveTexture(GL_TEXTURE1);
        // This may bind 0, which is fine because AddImage sets kShapeSprite only with a non-zero
        // texture.
        glBindTexture(GL_TEXTURE_2D, batch.sprite);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    stats.uiQuads += static_cast<int>(vertices_.size() / 6);
}

}  // namespace gb::engine::render
