/*
 * Checks how rich text is turned into positioned glyph quads, and how fonts load and bake glyphs.
 * Lay parses the markup, lays it out in a rectangle with the default font and returns the quads,
 * the line count and the block's size. Coordinates start at the rectangle's lower left with y
 * going up. The Font tests at the end use the font directly, without a layout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "support/TempDir.h"

namespace gb::engine::render {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // The check sits in SetUp and not in a constructor because GTEST_SKIP returns from the
    // function it is used in. Skipping here also keeps the test body from running with a null
    // font.
    void SetUp() override {
        font = Font::Default();
        if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (scripts/deps.sh installs it)";
    }
    // The default alignment {0, 1} means left and top: x goes from 0 at the left to 1 at the
    // right, y from 0 at the bottom to 1 at the top.
    TextLayout::Result Lay(std::string_view text, glm::vec2 rect, glm::vec2 alignment = {0, 1}, bool wrap = true,
                           float size = 40) {
        return TextLayout::Layout(*font, ui::RichText::Parse(text, glm::vec4(1)), TextStyle{size, alignment, wrap},
                                  rect);
    }
    // Starts from a huge negative value so that any quad replaces it. With no quads that value is
    // returned as it is.
    static float Right(const TextLayout::Result& r) {
        float x = -1e9f;
        for (const auto& q : r.quads) x = std::max(x, q.max.x);
        return x;
    }
    static float Left(const TextLayout::Result& r) {
        float x = 1e9f;
        for (const auto& q : r.quads) x = std::min(x, q.min.x);
        return x;
    }

    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, FontSizeIsTheLineHeight) {
    auto one = Lay("Gearbrawl", {1000, 100});
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_FLOAT_EQ(one.size.y, 40);
    auto three = Lay("a\nb\n\nc", {1000, 100});
    EXPECT_EQ(three.lineCount, 4) << "an empty line counts";
    // Four lines of 40 make 160. The empty line takes up its full height, but neither it nor the
    // line breaks produce a quad, so only the three letters do.
    EXPECT_FLOAT_EQ(three.size.y, 160);
    EXPECT_EQ(three.quads.size(), 3u);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsTooLongForALine) {
    auto wide = Lay("one two three", {2000, 100});
    ASSERT_EQ(wide.lineCount, 1);
    float width = wide.size.x;
    // The limit is 70% of the measured width, so the test does not depend on the font's exact
    // metrics: the text cannot fit on one line but does fit on two.
    auto wrapped = Lay("one two three", {width * 0.7f, 100});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, width * 0.7f);
    auto unwrapped = Lay("one two three", {width * 0.7f, 100}, {0, 1}, false);
    EXPECT_EQ(unwrapped.lineCount, 1) << "no wrapping asked";
    auto word = Lay("Supercalifragilistic", {100, 100});
    EXPECT_GT(word.lineCount, 1);
    EXPECT_LE(word.size.x, 100.f);
    // The word has 20 letters, so breaking inside it must neither lose a letter nor add a hyphen.
    EXPECT_EQ(word.quads.size(), 20u) << "every letter placed once";
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock) {
    glm::vec2 rect{600, 300};
    auto left = Lay("Hi", rect, {0, 1});
    auto centre = Lay("Hi", rect, {0.5f, 0.5f});
    auto right = Lay("Hi", rect, {1, 0});
    EXPECT_NEAR(Left(left), 0, 6);
    // Measured on the visible quads, which need not touch the line's edge because glyphs have
    // space at their sides. The tolerance of 6 allows for that.
    EXPECT_NEAR(Right(right), 600, 6);
    EXPECT_NEAR((Left(centre) + Right(centre)) / 2, 300, 4);
    auto top = [](const TextLayout::Result& r) {
        float y = -1e9f;
        for (const auto& q : r.quads) y = std::max(y, q.max.y);
        return y;
    };
    EXPECT_LE(top(left), 300.f);
    EXPECT_GT(top(left), 270.f) << "top aligned";
    EXPECT_LT(top(right), 45.f) << "bottom aligned: the line sits in the lowest 40 units";
}

TEST_F(TextLayoutTest, RunsKeepTheirColoursAndSizes) {
    auto r = Lay("a<color=red>b</color><size=80>c</size>", {1000, 200});
    ASSERT_EQ(r.quads.size(), 3u);
    EXPECT_EQ(r.quads[0].color, glm::vec4(1));
    EXPECT_EQ(r.quads[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(r.size.y, 80) << "the tallest run sets the line";
    // At size 80 the c should be about twice as tall as the a at size 40; the factor 1.5 leaves
    // room for rounding and for the different letter shapes.
    EXPECT_GT(r.quads[2].max.y - r.quads[2].min.y, 1.5f * (r.quads[0].max.y - r.quads[0].min.y));
}

TEST_F(TextLayoutTest, MalformedUtf8AndUnknownGlyphsStillLayOut) {
    // Holds two bytes that never occur in UTF-8, a three-byte sequence cut short after two, and a
    // valid four-byte character. The letters of "ok", "and" and "end" alone give the 8 quads
    // required below.
    auto r = Lay("ok\xff\xfe and \xe2\x82 end \xf0\x9f\x98\x80", {1000, 100});
    EXPECT_EQ(r.lineCount, 1);
    EXPECT_GE(r.quads.size(), 8u);
    for (const auto& q : r.quads) {
        EXPECT_GE(q.uvMin.x, 0.f);
        EXPECT_LE(q.uvMax.x, 1.f);
        EXPECT_LE(q.uvMax.y, 1.f);
    }
}

TEST(Font, RefusesFilesThatAreNotFonts) {
    test::TempDir dir;
    std::ofstream(dir / "fake.ttf") << "not a font at all";
    std::string error;
    EXPECT_EQ(Font::Load(dir / "fake.ttf", error), nullptr);
    EXPECT_NE(error.find("is not a TrueType font"), std::string::npos) << error;
    EXPECT_EQ(Font::Load(dir / "missing.ttf", error), nullptr);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(Font, BakesManyGlyphsByGrowingItsAtlas) {
    auto font = Font::Default();
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    int before = font->atlasSize();
    // This reference is used again after more than a thousand further glyphs are added, so
    // GetGlyph must not invalidate earlier results.
    const Font::Glyph& a = font->GetGlyph(U'A');
    int ax = a.x, ay = a.y;
    // Copies the glyph's pixels out, as the atlas buffer may be replaced when it grows. Pixels are
    // found at row * atlasSize + column, so the same glyph has another offset once the size
    // changes.
    std::vector<std::uint8_t> aPixels;
    for (int row = 0; row < a.height; ++row)
        for (int col = 0; col < a.width; ++col)
            aPixels.push_back(font->atlas()[(ay + row) * font->atlasSize() + ax + col]);
    // Latin, Greek and Cyrillic: more than the first atlas holds.
    for (char32_t cp = 0x20; cp < 0x500; ++cp) font->GetGlyph(cp);
    EXPECT_GT(font->atlasSize(), before);
    // Reads the glyph at its old x and y but with the new atlas size as the row length. Quads
    // already laid out depend on a glyph keeping its place.
    for (int row = 0, i = 0; row < a.height; ++row)
        for (int col = 0; col < a.width; ++col, ++i)
            ASSERT_EQ(font->atlas()[(ay + row) * font->atlasSize() + ax + col], aPixels[i]) << "glyphs stay put";
}

}  // namespace
}  // namespace gb::engine::render
