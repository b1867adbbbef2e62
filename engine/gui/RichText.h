#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Eng {

// A stretch of text in one colour; none: the surrounding colour.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;
};

// Splits text at its colour tags, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (nested
// tags stack). Anything else that looks like a tag, a malformed one included, stays text.
std::vector<RichTextRun> ParseColorTags(std::string_view text);

}  // namespace Eng
