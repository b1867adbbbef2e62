#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Eng {

class ColorUtility {
public:
    // Six upper-case hexadecimal digits RRGGBB (alpha left out), each channel clamped to 0..1.
    static std::string ToHtmlStringRGB(const Color& color);
};

}  // namespace Eng
