/*
 * Packs a font's glyphs into one coverage bitmap and looks them up by code point. Build packs
 * three ranges, growing the bitmap until they fit, then turns stb's boxes into y-up glyphs in a
 * direct table for codes below 256 and a sorted list for the rest. Find reads that table
 * unchecked, so Build must have succeeded first.
 */
#include "desktop/render/FontAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <stb_truetype.h>

namespace Desktop {
namespace {

// Dashes, quotes, bullet, ellipsis, euro and the like.
constexpr std::array<int, 14> kExtra = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2026, 0x20AC, 0x2122, 0x2190, 0x2192, 0x2191, 0x2193};

// whiteU and whiteV point 1.5 texels in from the corner, the middle of a 3 x 3 block, so linear
// filtering there reads only covered texels.
constexpr int kWhiteRows = 3;

Glyph FromPacked(const stbtt_packedchar& p, int width, int height) {
    Glyph g;
    g.x0 = p.xoff, g.x1 = p.xoff2;
    // Negating also swaps the two ends: yoff -10 and yoff2 2 give y0 = -2 and y1 = 10. v0
    // therefore comes from the box's lower edge, p.y1, to match y0.
    g.y0 = -p.yoff2, g.y1 = -p.yoff;  // stb's y runs down
    g.u0 = static_cast<float>(p.x0) / width, g.u1 = static_cast<float>(p.x1) / width;
    g.v0 = static_cast<float>(p.y1) / height, g.v1 = static_cast<float>(p.y0) / height;
    g.advance = p.xadvance;
    return g;
}

}  // namespace

bool FontAtlas::Build(const std::vector<unsigned char>& ttf, float pixelSize) {
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return false;
    _pixelSize = pixelSize;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    _ascent = ascent * scale, _descent = descent * scale, _lineGap = gap * scale;

    std::array<stbtt_packedchar, 95> ascii{};
    std::array<stbtt_packedchar, 96> latin{};
    std::array<stbtt_packedchar, kExtra.size()> extra{};
    std::array<int, kExtra.size()> extraCodes{};
    std::copy(kExtra.begin(), kExtra.end(), extraCodes.begin());
    stbtt_pack_range ranges[3] = {};
    // STBTT_POINT_SIZE makes the packer scale by the em, as the metrics above do. The ranges cover
    // 32 to 126 and 160 to 255.
    ranges[0] = {STBTT_POINT_SIZE(pixelSize), 32, nullptr, 95, ascii.data(), 0, 0};
    ranges[1] = {STBTT_POINT_SIZE(pixelSize), 160, nullptr, 96, latin.data(), 0, 0};
    ranges[2] = {
        STBTT_POINT_SIZE(pixelSize), 0, extraCodes.data(), static_cast<int>(extraCodes.size()), extra.data(), 0, 0};
    // Grow the bitmap until everything fits.
    const int cell = static_cast<int>(std::ceil(pixelSize * 1.3f)) + 2;
    // At 32 pixels a cell is 44, and 210 cells need 406560 texels: 512 x 512 is too small, so the
    // side becomes 1024.
    int side = 64;
    while (side * side < cell * cell * 210) side *= 2;
    // The first try is square. Each failure doubles the height and packs again into a cleared
    // bitmap, until a try at 8192 rows or more fails.
    for (_width = side, _height = side / 2;; _height *= 2) {
        if (_height < side) _height = side;
        _bitmap.assign(static_cast<std::size_t>(_width) * _height, 0);
        stbtt_pack_context pack;
        // The packer is told of fewer rows than there are, which keeps glyphs out of the covered
        // rows at the end.
        if (!stbtt_PackBegin(&pack, _bitmap.data(), _width, _height - kWhiteRows, _width, 1, nullptr)) return false;
        const bool packed = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges, 3) != 0;
        stbtt_PackEnd(&pack);
        if (packed) break;
        if (_height >= 8192) return false;
    }
    std::fill(_bitmap.end() - static_cast<std::ptrdiff_t>(kWhiteRows) * _width, _bitmap.end(), 255);

    _latin.assign(256, Glyph{});
    for (int i = 0; i < 95; ++i) _latin[32 + i] = FromPacked(ascii[i], _width, _height);
    for (int i = 0; i < 96; ++i) _latin[160 + i] = FromPacked(latin[i], _width, _height);
    _extra.clear();
    for (std::size_t i = 0; i < kExtra.size(); ++i)
        _extra.emplace_back(static_cast<std::uint32_t>(kExtra[i]), FromPacked(extra[i], _width, _height));
    // Find uses a binary search, and kExtra is not in order: 0x2192 stands before 0x2191.
    std::sort(_extra.begin(), _extra.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

const Glyph& FontAtlas::Find(std::uint32_t codepoint) const {
    if (codepoint < 256) {
        if (codepoint >= 32 && (codepoint < 127 || codepoint >= 160)) return _latin[codepoint];
        // Control codes and 127 to 159 have only empty entries in the table, so they show as '?'
        // too.
        return _latin['?'];
    }
    auto it = std::lower_bound(_extra.begin(), _extra.end(), codepoint,
                               [](const auto& e, std::uint32_t c) { return e.first < c; });
    if (it != _extra.end() && it->first == codepoint) return it->second;
    return _latin['?'];
}

}  // namespace Desktop
