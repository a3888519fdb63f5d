/*
 * Lays out styled text runs as glyph quads inside a rectangle whose y axis points up. The runs are
 * flattened into one item per character, the items are split into lines, each line is measured,
 * and a last pass places the quads from the top line down. Lines are index ranges into the item
 * list, so nothing is copied between passes. Measuring and placing must apply the same advance and
 * kerning rules, or alignment and wrapping would disagree with what is drawn.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string>

namespace gb::engine::render {
namespace {

struct Item {
    char32_t cp;
    float size;
    glm::vec4 color;
    bool bold;
    bool italic;
};

struct Line {
    std::size_t begin, end;  // items, end excluded
};

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t';
}

// UTF-8 to code points; malformed bytes become U+FFFD, so outside text never breaks the layout.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The leading bits give the sequence length; 0 marks a stray continuation byte or an
        // invalid lead. For the bytes C3 A9 the length is 2, the lead leaves 0x03, and the next
        // byte's low six bits make it 0xE9.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
        char32_t cp = length == 1 ? byte : length == 2 ? byte & 0x1f : length == 3 ? byte & 0x0f : byte & 0x07;
        bool ok = length > 0 && i + length <= utf8.size();
        for (int k = 1; ok && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = (next & 0xc0) == 0x80;
            cp = (cp << 6) | (next & 0x3f);
        }
        // Overlong forms and surrogates are as malformed as truncated ones.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMinimum[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
        out.push_back(ok ? cp : U'\uFFFD');
        // Skipping a single byte after an error lets decoding pick up at the next valid lead, so a
        // bad sequence may yield several replacement characters.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

std::vector<Item> Items(const std::vector<ui::RichText::Run>& runs, const TextStyle& style) {
    std::vector<Item> items;
    for (const auto& run : runs) {
        float size = run.size.value_or(style.fontSize);
        for (char32_t cp : Decode(run.text)) {
            // Dropping carriage returns makes a CR LF pair count as one line break.
            if (cp == U'\r') continue;
            items.push_back({cp == U'\t' ? U' ' : cp, size, run.color, run.bold, run.italic});
        }
    }
    return items;
}

}  // namespace

TextLayout::Result TextLayout::Layout(Font& font, const std::vector<ui::RichText::Run>& runs, const TextStyle& style,
                                      glm::vec2 rect) {
    Result result;
    std::vector<Item> items = Items(runs, style);
    // Sizes are line heights: a glyph is scaled so that its line is exactly that tall.
    auto scaleOf = [&](const Item& item) { return item.size / font.lineHeight(); };
    auto advance = [&](std::size_t i, std::size_t lineBegin) {
        float a = font.GetGlyph(items[i].cp).advance * scaleOf(items[i]);
        // Kerning applies only between neighbours of equal size on the same line, which is why the
        // advance depends on where the line begins.
        if (i > lineBegin && items[i - 1].size == items[i].size)
            a += font.Kerning(items[i - 1].cp, items[i].cp) * scaleOf(items[i]);
        return a;
    };

    // Lines: greedy breaking at spaces, inside a word only when it alone overflows.
    std::vector<Line> lines;
    bool wrap = style.wrap && rect.x > 0;
    std::size_t begin = 0;
    std::size_t lastSpace = std::string::npos;
    float width = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].cp == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float a = advance(i, begin);
        // Requiring i > begin leaves at least one character on each line, so a glyph wider than
        // the rectangle cannot stall the loop. Spaces never cause a break and may hang over the
        // edge.
        if (wrap && i > begin && !IsSpace(items[i].cp) && width + a > rect.x) {
            if (lastSpace != std::string::npos && lastSpace > begin) {
                lines.push_back({begin, lastSpace});
                // The space broken at belongs to neither line. With advances of 10 and a width of
                // 50, "abc defg" overflows at "e": the first line is "abc" and the next starts at
                // "d".
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i});
                begin = i;
            }
            lastSpace = std::string::npos;
            width = 0;
            // Characters already passed move to the new line, so its width is measured afresh,
            // without kerning before its first character.
            for (std::size_t k = begin; k <= i; ++k) width += advance(k, begin);
            continue;
        }
        if (IsSpace(items[i].cp)) lastSpace = i;
        width += a;
    }
    // The last line has no newline to close it, so empty text still gives one line.
    lines.push_back({begin, items.size()});

    // Line metrics: the tallest size on each line sets its height.
    struct Metrics {
        float width, ascent, height;
    };
    std::vector<Metrics> metrics;
    float total = 0;
    for (const auto& line : lines) {
        float size = 0, w = 0, trimmed = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, items[i].size);
            w += advance(i, line.begin);
            if (!IsSpace(items[i].cp)) trimmed = w;  // trailing spaces take no room
        }
        // An empty line has no items to measure and takes the style's size, so blank lines keep
        // their height.
        if (size == 0) size = style.fontSize;
        float s = size / font.lineHeight();
        metrics.push_back({trimmed, font.ascent() * s, size});
        total += metrics.back().height;
        result.size.x = std::max(result.size.x, trimmed);
    }
    result.size.y = total;
    result.lineCount = static_cast<int>(lines.size());

    // Alignment 0 puts the block at the bottom, 1 at the top. For a height of 100 and a total of
    // 40, 0.5 gives a top of 70, and the text spans 70 down to 30.
    float top = total + (rect.y - total) * style.alignment.y;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const Metrics& m = metrics[l];
        float pen = (rect.x - m.width) * style.alignment.x;
        float baseline = top - m.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            float s = scaleOf(item);
            if (i > line.begin && items[i - 1].size == item.size) pen += font.Kerning(items[i - 1].cp, item.cp) * s;
            const Font::Glyph& g = font.GetGlyph(item.cp);
            if (g.width > 0 && g.height > 0 && !IsSpace(item.cp)) {
                Quad q;
                // `top` is measured up from the baseline: at scale 0.5, a glyph with top 20 and
                // height 24 reaches from 2 below the baseline to 10 above it.
                q.min = {pen + g.left * s, baseline + (g.top - static_cast<float>(g.height)) * s};
                q.max = {pen + (g.left + static_cast<float>(g.width)) * s, baseline + g.top * s};
                // Atlas pixels for now: the atlas may still grow while later glyphs are baked.
                q.uvMin = {static_cast<float>(g.x), static_cast<float>(g.y)};
                q.uvMax = {static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
                q.color = item.color;
                q.bold = item.bold;
                q.skew = item.italic ? (q.max.y - q.min.y) * 0.2f : 0;
                result.quads.push_back(q);
            }
            pen += g.advance * s;
        }
        top -= m.height;
    }
    // Every glyph has been requested by now, so the atlas size read here suits all the quads.
    float atlas = static_cast<float>(font.atlasSize());
    for (auto& q : result.quads) {
        q.uvMin /= atlas;
        q.uvMax /= atlas;
    }
    return result;
}

}  // namespace gb::engine::render
