#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace gb::engine::render {

// A TrueType font whose glyphs are baked on first use, as signed distance fields, into
// one single-channel atlas; a distance field stays sharp at every size, so one atlas
// serves all text sizes. Metrics are in pixels at `kBaseSize`.
class Font {
public:
    static constexpr float kBaseSize = 48;  // pixel height glyphs are baked at
    static constexpr int kPadding = 6;      // distance field spread around each glyph, in atlas pixels
    static constexpr int kInitialAtlas = 1024;
    static constexpr int kMaxAtlas = 4096;

    struct Glyph {
        int x = 0, y = 0;  // atlas position of the bitmap's top-left corner
        int width = 0, height = 0;
        float left = 0, top = 0;  // bitmap's top-left corner from the pen, y up
        float advance = 0;
    };

    // The game's font: DejaVu Sans from assets/Fonts/, else from the system's fonts. nullptr
    // (with one error line) when neither exists.
    static std::shared_ptr<Font> Default();
    // nullptr with the reason in `error` when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph of a code point, baked now if it is new; code points the font lacks give
    // the font's missing-glyph box.
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;

    // The atlas: `atlasSize()` squared bytes, row 0 at the top. The version changes
    // whenever glyphs are added, so GPU copies know to refresh.
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    int atlasSize() const { return atlasSize_; }
    std::uint64_t atlasVersion() const { return atlasVersion_; }

private:
    Font() = default;
    Glyph Bake(int index);
    bool Place(int width, int height, int& x, int& y);
    void GrowAtlas();

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 1;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<int, Glyph> baked_;  // by glyph index: code points the font lacks share one box
    std::vector<std::uint8_t> atlas_;
    int atlasSize_ = kInitialAtlas;
    std::uint64_t atlasVersion_ = 1;
    // Shelf packing: rows of glyphs, filled left to right.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace gb::engine::render
