/*
 * Supplies a label's styled runs and the factors that place its text block.
 */
#include "engine/ui/Text.h"

namespace gb::engine::ui {

std::vector<RichText::Run> Text::Runs() const {
    if (richText) return RichText::Parse(text, color);
    if (text.empty()) return {};
    return {RichText::Run{text, color, false, false, std::nullopt}};
}

glm::vec2 Text::AlignmentFactors() const {
    int index = static_cast<int>(alignment);
    // The enum order is a 3x3 grid read row by row: MiddleRight is 5, so column 2 and row 1 give
    // {1, 0.5}.
    int column = index % 3, row = index / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace gb::engine::ui
