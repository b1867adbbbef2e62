/*
 * Splits a string into coloured runs in one pass from left to right. Text gathers in a buffer that
 * is flushed as a run whenever a valid tag changes the colour, and a stack of open colours lets a
 * closing tag return to the one around it.
 */
#include "engine/gui/RichText.h"

#include <cctype>

namespace Eng {
namespace {

bool HexDigit(char c, int& value) {
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else return false;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> HtmlColor(std::string_view text) {
    // The length check guarantees that each digit read below has its partner. Short forms and
    // colour names are refused, so their tags stay text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = 0, lo = 0;
        if (!HexDigit(text[i], hi) || !HexDigit(text[i + 1], lo)) return std::nullopt;
        // "#FF8000" gives 255, 128 and 0, so 1, about 0.5 and 0; alpha stays 1 without a fourth
        // pair.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::vector<RichTextRun> ParseColorTags(std::string_view text) {
    std::vector<RichTextRun> runs;
    std::vector<Color> stack;
    std::string current;
    // Must run before the stack changes, because the buffered text belongs to the colour that held
    // until now. Empty runs are not made, so adjacent tags leave no trace.
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({std::move(current), stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
        current.clear();
    };
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (const std::optional<Color> color = HtmlColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flush();
                    stack.push_back(*color);
                    // `end` counts from the start of the tag, not of the whole text.
                    i += end + 1;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && !stack.empty()) {
            flush();
            stack.pop_back();
            i += kClose.size();
            continue;
        }
        // Only one character is taken after a failed match, so a valid tag inside a broken one is
        // still found: "<color=<color=#FF0000>" yields the text "<color=" and then opens red.
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace Eng
