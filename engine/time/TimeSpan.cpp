/*
 * Converts seconds to ticks and ticks to text. ToString wraps AppendTo, which splits the span's
 * magnitude into components once and then either writes a standard layout or walks a custom format
 * run by run. A bad custom format throws in the middle of that walk, so the output string may
 * already hold the fields before it.
 */
#include "engine/time/TimeSpan.h"

#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"

namespace Eng {

namespace {

// The width is a minimum: 5 with two digits gives "05", while 123 stays "123".
void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, static_cast<long long>(value));
    out += buffer;
}

// The seven fraction digits, cut to `digits`; trailing zeros dropped when `trim`.
void AppendFraction(std::string& out, std::int64_t fraction, int digits, bool trim) {
    // Digits are cut, not rounded: 1,239,999 ticks at 3 digits give "123". The value must be below
    // one second's ticks, so that it fills exactly seven places. Trimming an all-zero fraction
    // appends nothing.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
    std::string_view text(buffer, digits);
    if (trim) {
        while (!text.empty() && text.back() == '0') text.remove_suffix(1);
    }
    out += text;
}

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// Counts equal characters from a position inside the format: "hh:mm" gives 2 at index 0 and 1 at
// index 2.
int RunLength(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(SaturateCast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond)));
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void TimeSpan::AppendTo(std::string& out, std::string_view format) const {
    // Magnitude in unsigned ticks so that the most negative span has one too.
    const std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    // Days take whatever is left, while the smaller units wrap: 90,061.5 seconds split into 1 day,
    // 1 hour, 1 minute, 1 second and a fraction of 5,000,000 ticks.
    const auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    const auto hours = static_cast<std::int64_t>(magnitude / TicksPerHour % 24);
    const auto minutes = static_cast<std::int64_t>(magnitude / TicksPerMinute % 60);
    const auto seconds = static_cast<std::int64_t>(magnitude / TicksPerSecond % 60);
    const auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);

    if (format.empty() || format == "c" || format == "t" || format == "T" || format == "g" || format == "G") {
        const char kind = format.empty() ? 'c' : format[0];
        if (_ticks < 0) out += '-';
        if (kind == 'G') {
            AppendPadded(out, days, 1);
            out += ':';
        } else if (days > 0) {
            AppendPadded(out, days, 1);
            out += kind == 'g' ? ':' : '.';
        }
        AppendPadded(out, hours, kind == 'g' ? 1 : 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        // For 1.5 seconds "c" gives "00:00:01.5000000", "g" gives "0:00:01.5" and "G" gives
        // "0:00:00:01.5000000". A whole second has no fraction except with "G".
        if (kind == 'G' || fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, 7, kind == 'g');
        }
        return;
    }

    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int run = RunLength(format, i);
        switch (c) {
            case 'd':
                if (run > 8) BadFormat();
                AppendPadded(out, days, run);
                i += run;
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) BadFormat();
                AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, run);
                i += run;
                break;
            case 'f':
            case 'F':
                // AppendFraction has seven digits to cut from, so a longer run would reach beyond
                // them.
                if (run > 7) BadFormat();
                AppendFraction(out, fraction, run, c == 'F');
                i += run;
                break;
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                out += format[i + 1];
                i += 2;
                break;
            case '\'':
            case '"': {
                // The same kind of quote must close the literal, and a backslash between the
                // quotes is copied as it is.
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) BadFormat();
                out += format.substr(i + 1, close - i - 1);
                i = close + 1;
                break;
            }
            case '%':
                ++i;  // "%d": a one-letter custom format
                break;
            default:
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) BadFormat();
                out += c;  // spaces and punctuation pass as literals
                ++i;
                break;
        }
    }
}

}  // namespace Eng
