/*
 * Lays out short texts with one font atlas and checks the line counts and glyph rectangles that
 * come back, without drawing anything. The atlas is built once for the suite, while the layout and
 * the glyph list are new for each test. Lay fills the list and returns the number of lines; Left,
 * Right and Top then measure whatever the latest Lay left there.
 */
#include "desktop/render/TextLayout.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "desktop/render/FontLibrary.h"

namespace Desktop {
namespace {

// The default font at 20 pixels, laid out without a window.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(FontLibrary::FontFolder() + "/DejaVuSans.ttf", std::ios::binary);
        const std::vector<unsigned char> ttf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        atlas = new FontAtlas();
        ASSERT_TRUE(atlas->Build(ttf, 20.0f));
    }
    static void TearDownTestSuite() { delete atlas; }

    // The tests count on a call replacing the glyphs of the one before, not adding to them.
    int Lay(std::string_view text, const TextStyle& style, float width, float height) {
        return layout.Lay(*atlas, text, style, width, height, glyphs);
    }
    // Without glyphs this gives 0, while Left and Top give their far-off starting values, so
    // measure only after text was placed.
    float Right() const {
        float r = 0;
        for (const PlacedGlyph& g : glyphs) r = std::max(r, g.x1);
        return r;
    }
    float Left() const {
        float l = 1e9f;
        for (const PlacedGlyph& g : glyphs) l = std::min(l, g.x0);
        return l;
    }
    float Top() const {
        float t = -1e9f;
        for (const PlacedGlyph& g : glyphs) t = std::max(t, g.y1);
        return t;
    }

    static FontAtlas* atlas;
    TextLayout layout;
    std::vector<PlacedGlyph> glyphs;
};
FontAtlas* TextLayoutTest::atlas = nullptr;

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpacesOrInsideLongWords) {
    TextStyle style;
    style.pixelSize = 20;
    // Five lines of 20 pixels do not fit the height of 40 used below; without overflow the height
    // would limit the counts as well as the width.
    style.verticalOverflow = Eng::VerticalWrapMode::Overflow;
    struct Case {
        const char* name;
        const char* text;
        Eng::HorizontalWrapMode wrap;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"fits", "Desk", Eng::HorizontalWrapMode::Wrap, 200, 1},
        {"newline", "Desk\nCell", Eng::HorizontalWrapMode::Wrap, 200, 2},
        {"wraps at spaces, a word a line", "one two three four five", Eng::HorizontalWrapMode::Wrap, 60, 5},
        {"wraps at spaces, two words a line", "one two three four five", Eng::HorizontalWrapMode::Wrap, 120, 3},
        {"a word wider than the line", "Interrogation", Eng::HorizontalWrapMode::Wrap, 60, 3},
        {"overflow keeps one line", "one two three four five", Eng::HorizontalWrapMode::Overflow, 90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        style.horizontalOverflow = c.wrap;
        EXPECT_EQ(Lay(c.text, style, c.width, 40), c.lines);
        if (c.wrap == Eng::HorizontalWrapMode::Wrap) {
            EXPECT_LE(Right(), c.width + 1.0f);
        } else {
            EXPECT_GT(Right(), c.width);
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockAndTruncationDropsLinesThatDoNotFit) {
    TextStyle style;
    style.pixelSize = 20;
    style.alignment = Eng::TextAnchor::UpperLeft;
    ASSERT_EQ(Lay("Cell", style, 300, 100), 1);
    EXPECT_LT(Left(), 3.0f);
    // y grows upwards from the rectangle's bottom, so the baseline is the ascent below 100: an
    // ascent of 18 would put the capitals' tops near 97.
    EXPECT_NEAR(Top(), 100 - (atlas->ascent() - 15), 4.0f);  // capitals reach about 15 px above the line

    style.alignment = Eng::TextAnchor::LowerRight;
    Lay("Cell", style, 300, 100);
    EXPECT_NEAR(Right(), 300, 3.0f);
    for (const PlacedGlyph& g : glyphs) EXPECT_GE(g.y0, -1.0f);

    style.alignment = Eng::TextAnchor::MiddleCenter;
    Lay("Cell", style, 300, 100);
    EXPECT_NEAR((Left() + Right()) / 2, 150, 2.0f);

    // The descent is subtracted because it is negative, lying below the baseline.
    const float lineHeight = atlas->ascent() - atlas->descent() + atlas->lineGap();
    // One and a half line heights hold the first line whole and only half of the second.
    EXPECT_EQ(Lay("a\nb\nc", style, 300, lineHeight * 1.5f), 1);
    EXPECT_EQ(Lay("a\nb\nc", style, 300, 5), 0) << "not even one line fits";
    style.verticalOverflow = Eng::VerticalWrapMode::Overflow;
    EXPECT_EQ(Lay("a\nb\nc", style, 300, 5), 3);
}

TEST_F(TextLayoutTest, AtlasesBakedSmallerAreScaledToTheSizeAsked) {
    TextStyle style;
    style.pixelSize = 20;
    Lay("W", style, 300, 100);
    const float width20 = glyphs.at(0).x1 - glyphs.at(0).x0;
    style.pixelSize = 40;
    Lay("W", style, 300, 100);
    // The atlas stays baked at 20 pixels, so the placed rectangle itself must double.
    EXPECT_NEAR(glyphs.at(0).x1 - glyphs.at(0).x0, 2 * width20, 0.01f);
    EXPECT_EQ(FontLibrary::BakeSize(23), 24.0f);
    EXPECT_EQ(FontLibrary::BakeSize(500), 128.0f);
}

TEST_F(TextLayoutTest, Utf8LettersAreGlyphsAndBrokenBytesQuestionMarks) {
    TextStyle style;
    style.pixelSize = 20;
    Lay("Caf\xC3\xA9 \xE2\x82\xAC", style, 300, 100);  // "Café €"
    // Six characters give five glyphs, as the space places none; the two-byte and three-byte
    // letters count once each.
    EXPECT_EQ(glyphs.size(), 5u);
    Lay("a\xC3", style, 300, 100);  // a cut sequence
    ASSERT_EQ(glyphs.size(), 2u);
    const Glyph& question = atlas->Find('?');
    // The texture coordinate tells which glyph of the atlas was placed.
    EXPECT_FLOAT_EQ(glyphs[1].u0, question.u0);
}

}  // namespace
}  // namespace Desktop
