/*
 * Turns a UTF-8 string into glyph quads in two passes. The first decodes the text and records each
 * line as a byte range with its measured width; the second decodes those ranges again and places
 * the glyphs. Both passes use the same decoder, atlas and scale, so the aligned width is the width
 * drawn. Between them the alignment and overflow modes settle how many lines show and where the
 * top one sits, with y growing upward from the rectangle's bottom.
 */
#include "desktop/render/TextLayout.h"

#include <cmath>
#include <cstdint>

namespace Desktop {
namespace {

// The code point at `i`, moving `i` past it; a broken sequence reads as '?'.
std::uint32_t Next(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The high bits of the first byte give the number of bytes that follow: 0xE2 >> 4 is 0xE, so
    // two. A stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // Only one byte is skipped, so decoding resumes at the very next one: a text ending in E2 82
    // gives two '?'.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return '?';
    }
    // The mask keeps the lead byte's payload. For C3 A9 that is 3, and (3 << 6) | 0x29 gives 0xE9.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool IsRight(Eng::TextAnchor a) {
    return a == Eng::TextAnchor::UpperRight || a == Eng::TextAnchor::MiddleRight || a == Eng::TextAnchor::LowerRight;
}
bool IsCenter(Eng::TextAnchor a) {
    return a == Eng::TextAnchor::UpperCenter || a == Eng::TextAnchor::MiddleCenter || a == Eng::TextAnchor::LowerCenter;
}
bool IsLower(Eng::TextAnchor a) {
    return a == Eng::TextAnchor::LowerLeft || a == Eng::TextAnchor::LowerCenter || a == Eng::TextAnchor::LowerRight;
}
bool IsMiddle(Eng::TextAnchor a) {
    return a == Eng::TextAnchor::MiddleLeft || a == Eng::TextAnchor::MiddleCenter || a == Eng::TextAnchor::MiddleRight;
}

}  // namespace

int TextLayout::Lay(const FontAtlas& atlas, std::string_view text, const TextStyle& style, float width, float height,
                    std::vector<PlacedGlyph>& out) {
    out.clear();
    _lines.clear();
    if (text.empty() || atlas.pixelSize() <= 0.0f || style.pixelSize <= 0.0f) return 0;
    const float scale = style.pixelSize / atlas.pixelSize();
    const bool wrap = style.horizontalOverflow == Eng::HorizontalWrapMode::Wrap;

    // Break into lines. A line's width leaves out the spaces it ends with.
    std::size_t begin = 0, i = 0;
    float pen = 0.0f, inked = 0.0f;
    std::size_t breakAt = std::string_view::npos;  // byte of the last space on the line
    float widthAtBreak = 0.0f;
    while (i < text.size()) {
        const std::size_t at = i;
        const std::uint32_t cp = Next(text, i);
        if (cp == '\n') {
            _lines.push_back({begin, at, inked});
            begin = i, pen = inked = 0.0f, breakAt = std::string_view::npos;
            continue;
        }
        const float advance = atlas.Find(cp).advance * scale;
        // A space moves the pen but not `inked`, and it never starts a new line, so trailing
        // spaces may hang over the edge.
        if (cp == ' ') {
            breakAt = at, widthAtBreak = inked;
            pen += advance;
            continue;
        }
        // `at > begin` leaves at least one character on each line, even when the width is smaller
        // than a glyph. With advances of 10 and width 45, "ab cd" overflows at 'd' (40 + 10), so
        // bytes 0 to 2 become a line of width 20 and "cd" starts the next.
        if (wrap && pen + advance > width + 0.01f && at > begin) {
            if (breakAt != std::string_view::npos) {
                _lines.push_back({begin, breakAt, widthAtBreak});
                begin = breakAt + 1;
            } else {
                _lines.push_back({begin, at, inked});
                begin = at;
            }
            // Measure again what moved to the new line.
            while (begin < at && text[begin] == ' ') ++begin;
            pen = 0.0f;
            // Runs up to `i`, so the character that overflowed is already counted here.
            for (std::size_t k = begin; k < i;) pen += atlas.Find(Next(text, k)).advance * scale;
            inked = pen, breakAt = std::string_view::npos;
            continue;
        }
        pen += advance;
        inked = pen;
    }
    // Text that ends in '\n' therefore gets an empty last line.
    _lines.push_back({begin, text.size(), inked});

    const float ascent = atlas.ascent() * scale, descent = atlas.descent() * scale;
    const float glyphHeight = ascent - descent;
    const float lineHeight = (glyphHeight + atlas.lineGap() * scale) * style.lineSpacing;
    int shown = static_cast<int>(_lines.size());
    if (style.verticalOverflow == Eng::VerticalWrapMode::Truncate) {
        // The first line needs only the glyph height, later ones a full line step, with half a
        // pixel of tolerance. Height 50, glyphs 16 and step 20 give 1 + int(34.5 / 20) = 2 lines.
        shown = height + 0.5f < glyphHeight ? 0 : 1 + static_cast<int>((height + 0.5f - glyphHeight) / lineHeight);
        if (shown > static_cast<int>(_lines.size())) shown = static_cast<int>(_lines.size());
    }
    if (shown == 0) return 0;
    const float block = (shown - 1) * lineHeight + glyphHeight;
    // Continuing those numbers, the block is 36 high, and middle alignment puts its top at 43,
    // leaving 7 above and below.
    const float top = IsLower(style.alignment) ? block : IsMiddle(style.alignment) ? (height + block) * 0.5f : height;

    for (int l = 0; l < shown; ++l) {
        const Line& line = _lines[l];
        float x = IsRight(style.alignment)    ? width - line.width
                  : IsCenter(style.alignment) ? (width - line.width) * 0.5f
                                              : 0.0f;
        // Whole pixels keep glyphs crisp.
        x = std::round(x);
        const float baseline = std::round(top - ascent - l * lineHeight);
        for (std::size_t k = line.begin; k < line.end;) {
            const Glyph& g = atlas.Find(Next(text, k));
            if (g.x1 > g.x0) {
                out.push_back({x + g.x0 * scale, baseline + g.y0 * scale, x + g.x1 * scale, baseline + g.y1 * scale, g.u0,
                               g.v0, g.u1, g.v1});
            }
            x += g.advance * scale;
        }
    }
    return shown;
}

}  // namespace Desktop
