#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Desktop {

// One glyph of an atlas: its box around the pen (pixels, y up, baseline at 0), where it lies in
// the atlas (0..1, v down from the atlas's first row) and how far it moves the pen.
struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

// A TrueType font rasterised at one size (an em of `pixelSize` pixels) into a one-channel
// bitmap: printable ASCII, Latin-1 and the usual typographic marks. Other characters show as '?'.
// The last rows of the bitmap are fully covered (see whiteU).
class FontAtlas {
public:
    // False when the font data cannot be read.
    bool Build(const std::vector<unsigned char>& ttf, float pixelSize);

    float pixelSize() const { return _pixelSize; }
    float ascent() const { return _ascent; }    // above the baseline
    float descent() const { return _descent; }  // below it, negative
    float lineGap() const { return _lineGap; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Rows from the top, width x height bytes of coverage.
    const std::vector<unsigned char>& bitmap() const { return _bitmap; }
    const Glyph& Find(std::uint32_t codepoint) const;
    // A point inside a fully covered block below the glyphs, so that plain shapes can be drawn
    // with the atlas too, in the same batch as text.
    float whiteU() const { return 1.5f / _width; }
    float whiteV() const { return (_height - 1.5f) / _height; }

private:
    float _pixelSize = 0;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    int _width = 0, _height = 0;
    std::vector<unsigned char> _bitmap;
    std::vector<Glyph> _latin;  // U+0000 to U+00FF
    std::vector<std::pair<std::uint32_t, Glyph>> _extra;
};

}  // namespace Desktop
