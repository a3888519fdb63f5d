#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace gb::engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
GB_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)

// A label drawn inside its rectangle: `fontSize` is the line height in canvas units, lines wrap at
// the rectangle's width when `wrap` is set, and the block is placed by `alignment`. With
// `richText` the markup of RichText colours, emboldens and sizes parts of it.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The styled runs to draw, in order (one run in `color` without rich text).
    std::vector<RichText::Run> Runs() const;
    // Horizontal and vertical placement of the block: 0 left/bottom, 0.5 centre, 1 right/top.
    glm::vec2 AlignmentFactors() const;

    template <class V>
    static void Reflect(V& v) {
        Graphic::Reflect(v);
        v("text", &Text::text);
        v("fontSize", &Text::fontSize);
        v("alignment", &Text::alignment);
        v("richText", &Text::richText);
        v("wrap", &Text::wrap);
    }
};

}  // namespace gb::engine::ui
