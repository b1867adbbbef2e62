/*
 * Turns amounts and durations into short display text. The idle overloads meet in Idle, which
 * scales by a power of 1000 and adds a suffix; the scaled number goes through Dot to the separator
 * form of DotFormat, which cuts it as text. Overloads without a culture read the current one at
 * each call. Durations take their own path through TimeSpan.
 */
#include "signals_toolkit/tools/TextFormatter.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/TimeSpan.h"

namespace OrvikCore::Tools {

namespace {

constexpr int kLastIndex = static_cast<int>(TextFormatter::prefix.size()) - 1;

// With digits 2 and skipThousand 1, 1234567 has a log10 of about 6.09, so third is 2.03 and e is
// 2; the scaled 1.234567 is cut to "1.23" and gets "M".
template <class T>
std::string Idle(T amount, int digits, int skipThousand, const Eng::CultureInfo& culture) {
    // Written as a negated test so that NaN, which fails every comparison, also gives "0" and
    // never reaches the cast to int below.
    if (!(amount > 0)) return "0";
    // No power of 1000 fits an infinite amount; show it as it is.
    if (std::isinf(amount)) return TextFormatter::DotFormat(amount, 0, culture);
    // The float form works in float throughout, the double form in double.
    const T third = static_cast<T>(std::log10(amount)) / static_cast<T>(3);
    const int e = static_cast<int>(third);  // toward zero; |third| < 110 for any finite amount
    const T scaled = amount / static_cast<T>(std::pow(static_cast<T>(10), static_cast<T>(3 * e)));
    // With skipThousand 1, 950.7 has e = 0 and shows "950", while 1500 has e = 1 and keeps its
    // decimals as "1.5K".
    const int decimals = e < skipThousand ? 0 : digits;
    // A tiny amount such as 0.0001 gives e = -1, which would index before the table; the clamp
    // picks the empty suffix instead.
    const int index = Eng::Mathf::Clamp(e, 0, kLastIndex);
    return TextFormatter::DotFormat(scaled, decimals, culture) + std::string(TextFormatter::prefix[index]);
}

// The culture may write the decimal mark as a comma, so the separator is read off the finished
// text rather than assumed.
template <class T>
std::string Dot(T value, int digits, const Eng::CultureInfo& culture) {
    std::string text;
    Eng::AppendNumber(text, value, {}, culture);
    return TextFormatter::DotFormat(text, text.find(',') != std::string::npos ? "," : ".", digits);
}

std::string HumanTime(double seconds) {
    // Fractions of a second are dropped; NaN and out-of-range values are tamed by FromSeconds.
    const Eng::TimeSpan span = Eng::TimeSpan::FromSeconds(std::trunc(seconds));
    // Tested from the largest unit down, so the first match sets the format: 65.9 is cut to 65,
    // has no days or hours, and gives "01:05". Each doubled backslash puts one in the format,
    // making the space or colon after it literal.
    if (span.Days() >= 1) return span.ToString("dd\\ hh\\:mm\\:ss");
    if (span.Hours() >= 1) return span.ToString("hh\\:mm\\:ss");
    if (span.Minutes() >= 1) return span.ToString("mm\\:ss");
    return span.ToString("ss");
}

}  // namespace

std::string TextFormatter::ToIdleFormat(int value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Eng::CultureInfo::CurrentCulture());
}
std::string TextFormatter::ToIdleFormat(float value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Eng::CultureInfo::CurrentCulture());
}
std::string TextFormatter::ToIdleFormat(double value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Eng::CultureInfo::CurrentCulture());
}
// The int becomes a float first, so above 2^24 it may move to a neighbouring value: 16777217 turns
// into 16777216.
std::string TextFormatter::ToIdleFormat(int value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo) {
    return FormatCoinsForUi(static_cast<float>(value), digits, skipThousand, cultureInfo);
}
std::string TextFormatter::ToIdleFormat(float value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo) {
    return FormatCoinsForUi(value, digits, skipThousand, cultureInfo);
}
std::string TextFormatter::ToIdleFormat(double value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo) {
    return FormatCoinsForUi(value, digits, skipThousand, cultureInfo);
}

std::string TextFormatter::FormatCoinsForUi(float amount, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo) {
    return Idle(amount, digits, skipThousand, cultureInfo);
}
std::string TextFormatter::FormatCoinsForUi(double amount, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo) {
    return Idle(amount, digits, skipThousand, cultureInfo);
}

std::string TextFormatter::DotFormat(float value, int digits) { return Dot(value, digits, Eng::CultureInfo::CurrentCulture()); }
std::string TextFormatter::DotFormat(double value, int digits) { return Dot(value, digits, Eng::CultureInfo::CurrentCulture()); }
std::string TextFormatter::DotFormat(float value, int digits, const Eng::CultureInfo& cultureInfo) {
    return Dot(value, digits, cultureInfo);
}
std::string TextFormatter::DotFormat(double value, int digits, const Eng::CultureInfo& cultureInfo) {
    return Dot(value, digits, cultureInfo);
}

// Expects no group separators: any comma counts as the decimal mark, so "1,234.5" with 2 digits
// gives "1,23".
std::string TextFormatter::DotFormat(std::string_view value, int digits) {
    return DotFormat(value, value.find(',') != std::string_view::npos ? "," : ".", digits);
}

std::string TextFormatter::DotFormat(std::string_view value, std::string_view separator, int digits) {
    // An empty separator would match at position 0, and front() on it below would be undefined.
    if (separator.empty()) return std::string(value);
    const size_t position = value.find(separator);
    // Whole numbers must leave before the trimming, which would turn "100" into "1".
    if (position == std::string_view::npos) return std::string(value);
    // Negative digit counts cut at the separator, never into the whole part.
    const size_t keep = position + static_cast<size_t>(Eng::Mathf::Max(digits, 0)) + 1;
    // The kept part includes the separator, so the zero loop stops there and zeros of the whole
    // part survive: "100.004" with 2 digits goes to "100.00", then "100.", then "100".
    std::string_view text = value.substr(0, keep);
    while (!text.empty() && text.back() == '0') text.remove_suffix(1);
    while (!text.empty() && text.back() == separator.front()) text.remove_suffix(1);
    return std::string(text);
}

std::string TextFormatter::FormatCoinsSpeed(float speed) { return ToIdleFormat(speed, 2, 1) + "/ SEC"; }

std::string TextFormatter::AddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the first character avoids a leading space, so no trim is needed and the
        // input's own white space stays. A capital already after a space gets a second one.
        if (i > 0 && text[i] >= 'A' && text[i] <= 'Z') spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

std::string TextFormatter::ToHumanTimeFormat(float value) { return HumanTime(value); }
std::string TextFormatter::ToHumanTimeFormat(double value) { return HumanTime(value); }

}  // namespace OrvikCore::Tools
