#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

namespace gb::engine::render {

struct TextStyle {
    float fontSize = 40;        // the line height, in the units of the rectangle
    glm::vec2 alignment{0, 1};  // where the block sits: 0 left / bottom, 0.5 centre, 1 right / top
    bool wrap = true;           // break lines at spaces to fit the width
};

// Places the glyphs of styled runs in a rectangle: lines broken at "\n" and, when
// wrapping, at spaces (inside a word only when the word alone is too wide), kerning,
// alignment of each line and of the block. Coordinates are the rectangle's, from its
// bottom-left corner, y up; text that does not fit overflows, as layouts expect.
class TextLayout {
public:
    struct Quad {
        glm::vec2 min, max;      // in the rectangle
        glm::vec2 uvMin, uvMax;  // in the atlas, 0..1, v down
        glm::vec4 color;
        bool bold = false;
        float skew = 0;  // italic: how far the top edge leans right, in units
    };
    struct Result {
        std::vector<Quad> quads;
        int lineCount = 0;
        glm::vec2 size{0};  // of the text itself: longest line by all lines
    };

    static Result Layout(Font& font, const std::vector<ui::RichText::Run>& runs, const TextStyle& style,
                         glm::vec2 rect);
};

}  // namespace gb::engine::render
