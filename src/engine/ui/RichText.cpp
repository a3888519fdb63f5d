/*
 * Turns marked-up text into runs of one style, and colour names or hex codes into colours. Parse
 * walks the text, gathers plain characters in a pending buffer and offers what lies between a '<'
 * and the next '>' to ApplyTag. ApplyTag keeps a stack of the styles to return to, so a closing
 * tag restores what held before its opening tag. A tag left open lasts to the end of the text.
 * Strip runs the same parser and keeps only the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace gb::engine::ui {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The names rich-text labels have always accepted, with their usual values.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

glm::vec4 FromRgba(std::uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
            (rgba & 0xff) / 255.0f};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for negative values, which a plain
               // char can hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Unquote(std::string_view value) {
    // Both ends must carry the same quote character; a lone or mismatched quote stays in the value
    // and makes the later lookup fail.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquote(value);
    // "24px" becomes "24"; a bare "px" is too short to be trimmed and then fails as a number.
    if (value.size() > 2 && EqualsNoCase(value.substr(value.size() - 2), "px")) value.remove_suffix(2);
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be consumed, so "12abc" is refused. Writing the test as !(size > 0)
    // turns away NaN along with zero and negative sizes.
    if (ec != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return size;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Style {
    glm::vec4 color;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
};

// Applies one tag body (between '<' and '>') to the style stack; false, changing nothing, when it
// is not markup.
bool ApplyTag(std::string_view body, std::vector<std::pair<TagKind, Style>>& stack, Style& style) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
        TagKind kind;
        if (EqualsNoCase(body, "color"))
            kind = TagKind::Color;
        else if (EqualsNoCase(body, "b"))
            kind = TagKind::Bold;
        else if (EqualsNoCase(body, "i"))
            kind = TagKind::Italic;
        else if (EqualsNoCase(body, "size"))
            kind = TagKind::Size;
        else
            return false;
        // Only the innermost open tag can be closed: in "<b><i>x</b>" the top of the stack is
        // Italic, so "</b>" is refused and shown as text.
        if (stack.empty() || stack.back().first != kind) return false;
        style = stack.back().second;
        stack.pop_back();
        return true;
    }
    auto eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // Changes go into a copy, so a bad value can return false before the style or the stack is
    // touched.
    Style next = style;
    TagKind kind;
    if (EqualsNoCase(name, "color") && eq != std::string_view::npos) {
        auto color = RichText::ParseColor(Unquote(value));
        if (!color) return false;
        next.color = *color;
        kind = TagKind::Color;
    } else if (EqualsNoCase(name, "size") && eq != std::string_view::npos) {
        auto size = ParseSize(value);
        if (!size) return false;
        next.size = size;
        kind = TagKind::Size;
    } else if (eq == std::string_view::npos && EqualsNoCase(name, "b")) {
        next.bold = true;
        kind = TagKind::Bold;
    } else if (eq == std::string_view::npos && EqualsNoCase(name, "i")) {
        next.italic = true;
        kind = TagKind::Italic;
    } else {
        return false;
    }
    // The stack stores the complete style from before this tag, together with the kind that its
    // closing tag must match.
    stack.emplace_back(kind, style);
    style = next;
    return true;
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Six or eight digits fit the 32-bit integer, so the parse below cannot overflow.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t rgba = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Without alpha digits the colour is opaque: "#ff8000" parses to 0xff8000 and becomes
        // 0xff8000ff.
        if (hex.size() == 6) rgba = (rgba << 8) | 0xff;
        return FromRgba(rgba);
    }
    for (const auto& named : kNamedColors)
        if (EqualsNoCase(named.name, value)) return FromRgba(named.rgba);
    return std::nullopt;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, glm::vec4 baseColor) {
    std::vector<Run> runs;
    std::vector<std::pair<TagKind, Style>> stack;
    Style style{baseColor, false, false, std::nullopt};
    std::string pending;
    auto flush = [&] {
        // Adjacent tags, as in "<b><i>", leave nothing pending between them and so produce no
        // empty run.
        if (pending.empty()) return;
        runs.push_back({std::move(pending), style.color, style.bold, style.italic, style.size});
        // A moved-from string has an unspecified value, so it must be cleared before it collects
        // the next run.
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // ApplyTag writes to a copy because flush reads `style` and still needs the old
                // one for the pending text.
                Style next = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), stack, next)) {
                    flush();  // the text so far keeps the style it had before the tag
                    style = next;
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused '<' is copied alone and the scan resumes right after it, so a real tag further
        // on is still found: in "1<2 <b>x" the first body "2 <b" fails, then "<b>" applies.
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The base colour passed here has no effect on the result, since only the text of each run is
    // used.
    for (auto& run : Parse(text, glm::vec4(1))) out += run.text;
    return out;
}

}  // namespace gb::engine::ui
