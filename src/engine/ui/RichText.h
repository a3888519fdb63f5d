#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::engine::ui {

// Rich-text markup of labels and log lines: <color=name> or <color=#RRGGBB[AA]> ... </color>,
// <b>, <i> and <size=N> with their closing tags, nested. A tag that is not one of these, or is
// malformed, is shown as written, so stray '<' characters in data never swallow text.
class RichText {
public:
    struct Run {
        std::string text;
        glm::vec4 color;
        bool bold = false;
        bool italic = false;
        std::optional<float> size;  // from <size>; otherwise the label's own size
    };

    // The text split into runs of one style, in order; `baseColor` outside every colour tag.
    static std::vector<Run> Parse(std::string_view text, glm::vec4 baseColor);
    // The text without any of the markup Parse understands.
    static std::string Strip(std::string_view text);
    // A colour by rich-text name ("red", "green", ...) or "#RRGGBB" / "#RRGGBBAA".
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace gb::engine::ui
