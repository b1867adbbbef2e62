/*
 * Breaks a joined name into words in one pass over ASCII capitals, then trims the result.
 */
#include "signals_toolkit/tools/StringExtensions.h"

namespace OrvikCore::Tools {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::string StringExtensions::SplitCamelCase(std::string_view input) {
    std::string spaced;
    spaced.reserve(input.size() * 2);
    for (const char c : input) {
        if (c >= 'A' && c <= 'Z') spaced += ' ';
        spaced += c;
    }
    // A leading capital got a space too: "Hello" is " Hello" by now, and this trim removes it.
    size_t begin = 0, end = spaced.size();
    while (begin < end && IsSpace(spaced[begin])) ++begin;
    while (end > begin && IsSpace(spaced[end - 1])) --end;
    return spaced.substr(begin, end - begin);
}

}  // namespace OrvikCore::Tools
