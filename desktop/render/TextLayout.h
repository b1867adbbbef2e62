#pragma once

#include <string_view>
#include <vector>

#include "desktop/render/FontAtlas.h"
#include "engine/ui/Graphic.h"

namespace Desktop {

// A glyph placed in a text's rectangle: pixels from its lower-left corner, and atlas coordinates.
struct PlacedGlyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

struct TextStyle {
    float pixelSize = 14;  // the em, in pixels
    float lineSpacing = 1;
    Eng::TextAnchor alignment = Eng::TextAnchor::UpperLeft;
    Eng::HorizontalWrapMode horizontalOverflow = Eng::HorizontalWrapMode::Wrap;
    Eng::VerticalWrapMode verticalOverflow = Eng::VerticalWrapMode::Truncate;
};

// Lays UTF-8 text out in a width x height pixel rectangle: lines break at '\n' and, when
// wrapping, at the last space that keeps a line inside the width (inside a word when the word
// alone is wider); lines sit by the alignment; with truncation the lines that do not fit the
// height whole are left out. The atlas may be baked at another size: glyphs are scaled to
// `pixelSize`. Reuses its buffers, so a steady text allocates nothing.
class TextLayout {
public:
    // Replaces `out`; returns the number of lines shown.
    int Lay(const FontAtlas& atlas, std::string_view text, const TextStyle& style, float width, float height,
            std::vector<PlacedGlyph>& out);

private:
    struct Line {
        std::size_t begin, end;  // bytes
        float width;
    };
    std::vector<Line> _lines;
};

}  // namespace Desktop
