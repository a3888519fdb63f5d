/*
 * Loads a TrueType font and bakes its glyphs on demand, as signed distance fields, into one square
 * atlas. Load fills in the font data, metrics and an empty atlas, and GetGlyph then does the rest:
 * a new code point goes through Bake, which asks Place for room, and Place calls GrowAtlas when
 * the shelves run out. Glyph positions are atlas pixels and stay valid when the atlas grows, while
 * the atlas version rises with each change to its bytes or size.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "stb_truetype.h"

namespace gb::engine::render {
namespace {
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr unsigned char kOnEdge = 128;
// The field falls by 128 / 6, about 21.3, for each pixel away from the outline, so it goes from
// 128 on the edge to 0 exactly where the 6 pixels of padding end. A steeper or flatter scale would
// waste the padding or cut the field off.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / Font::kPadding;
}  // namespace

// Defined here because destroying `info_` needs the complete stbtt_fontinfo, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    if (font || tried) return font;
    // Set before loading, so a failed search is remembered too: later calls return nullptr without
    // touching the disk or logging again.
    tried = true;
    std::string error;
    std::error_code ec;
    for (auto path : {scene::Resources::Root() / "Fonts" / "DejaVuSans.ttf", std::filesystem::path(kSystemFont)}) {
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        if ((font = Load(path, error))) return font;
    }
    core::Log::Error("No font for texts: " + (error.empty() ? std::string("DejaVuSans.ttf wasn't found") : error));
    return nullptr;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes, so `data_` must not be resized or replaced
    // while `info_` is in use.
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->info_ = std::make_unique<stbtt_fontinfo>();
    // stb_truetype trusts its input; check the table directory fits before it reads it.
    const auto& data = font->data_;
    // Data under 12 bytes gets -1 without being parsed, the same value stb_truetype gives for an
    // unknown signature, so both end in the error below.
    int offset = data.size() >= 12 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (offset < 0 || static_cast<std::size_t>(offset) + 12 > data.size() ||
        !stbtt_InitFont(font->info_.get(), data.data(), offset)) {
        error = file.string() + " is not a TrueType font";
        return nullptr;
    }
    // This scale makes ascent minus descent equal to kBaseSize, so lineHeight() comes to 48 plus
    // the scaled line gap.
    font->scale_ = stbtt_ScaleForPixelHeight(font->info_.get(), kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * font->scale_;
    font->descent_ = static_cast<float>(descent) * font->scale_;
    font->lineGap_ = static_cast<float>(gap) * font->scale_;
    font->atlas_.assign(static_cast<std::size_t>(kInitialAtlas) * kInitialAtlas, 0);
    return font;
}

// Finds room for a bitmap on the current shelf, else on a new one below it, else in a larger
// atlas. In a 1024 atlas a 40 wide glyph at shelfX_ 1000 would end at 1040, so it starts the next
// shelf. Returns false, leaving x and y alone, once the atlas is at kMaxAtlas and still too small.
bool Font::Place(int width, int height, int& x, int& y) {
    for (;;) {
        if (shelfX_ + width > atlasSize_) {
            shelfY_ += shelfHeight_ + 1;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + height <= atlasSize_ && width <= atlasSize_) break;
        if (atlasSize_ >= kMaxAtlas) return false;
        GrowAtlas();
    }
    x = shelfX_;
    y = shelfY_;
    // The extra pixel here, like the one added between shelves, keeps neighbouring bitmaps from
    // touching.
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// Doubles the atlas, keeping every baked glyph where it is.
void Font::GrowAtlas() {
    int size = atlasSize_ * 2;
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(size) * size, 0);
    // Rows are copied one by one because the row length changes: row 1 moves from byte 1024 to
    // byte 2048 on the first growth.
    for (int row = 0; row < atlasSize_; ++row)
        std::memcpy(&grown[static_cast<std::size_t>(row) * size], &atlas_[static_cast<std::size_t>(row) * atlasSize_],
                    static_cast<std::size_t>(atlasSize_));
    atlas_ = std::move(grown);
    atlasSize_ = size;
    ++atlasVersion_;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    // Looked up by glyph index as well, so code points that share a glyph take atlas space once.
    // Neither map erases entries, so returned references last as long as the font.
    auto baked = baked_.find(index);
    if (baked == baked_.end()) baked = baked_.emplace(index, Bake(index)).first;
    return glyphs_.emplace(codepoint, baked->second).first->second;
}

Font::Glyph Font::Bake(int index) {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(info_.get(), scale_, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    // A glyph without an outline, such as a space, has no bitmap but keeps the advance set above.
    if (!sdf) return glyph;
    int x = 0, y = 0;
    if (Place(w, h, x, y)) {
        for (int row = 0; row < h; ++row)
            std::memcpy(&atlas_[static_cast<std::size_t>(y + row) * atlasSize_ + x], sdf + row * w,
                        static_cast<std::size_t>(w));
        glyph.x = x;
        glyph.y = y;
        glyph.width = w;
        glyph.height = h;
        glyph.left = static_cast<float>(xoff);
        // stb_truetype measures yoff downwards from the baseline, so -40 becomes a top of 40 above
        // it.
        glyph.top = static_cast<float>(-yoff);
        ++atlasVersion_;
    } else if (!fullReported_) {
        // The glyph keeps its advance with a zero-sized bitmap, and GetGlyph caches it that way,
        // so text still spaces correctly and the bake is not retried.
        fullReported_ = true;
        core::Log::Warning("The font atlas is full; further glyphs are not drawn");
    }
    stbtt_FreeSDF(sdf, nullptr);
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

}  // namespace gb::engine::render
