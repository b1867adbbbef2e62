/*
 * Writes a colour as hexadecimal text, two digits per channel.
 */
#include "engine/math/ColorUtility.h"

#include <algorithm>
#include <cmath>

namespace Eng {

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string html;
    for (const float channel : {color.r, color.g, color.b}) {
        // NaN would pass through clamp, so it is replaced first.
        const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
        // 0.5 gives 127.5, which rounds to 128 and prints as 80.
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        html += kDigits[byte >> 4];
        html += kDigits[byte & 15];
    }
    return html;
}

}  // namespace Eng
