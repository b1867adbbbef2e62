#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"

namespace OrvikCore::Tools {

namespace Detail {
// "Aa".."Az", "Ba".., "Dz": the two-letter suffixes, back to back.
inline constexpr std::array<char, 208> kTwoLetterSuffixes = [] {
    std::array<char, 208> letters{};
    for (int i = 0; i < 104; ++i) {
        letters[2 * i] = static_cast<char>('A' + i / 26);
        letters[2 * i + 1] = static_cast<char>('a' + i % 26);
    }
    return letters;
}();
}  // namespace Detail

// Short texts for amounts that span many orders of magnitude ("1.23K", "4.5Aa") and for
// durations ("01:05"). Stateless besides the suffix table.
struct TextFormatter {
    // Suffix per power of 1000: "", "K", "M", "G", "T", then "Aa" (10^15) to "Dz".
    static constexpr std::array<std::string_view, 109> prefix = [] {
        std::array<std::string_view, 109> table{"", "K", "M", "G", "T"};
        for (size_t i = 5; i < table.size(); ++i) table[i] = {Detail::kTwoLetterSuffixes.data() + 2 * (i - 5), 2};
        return table;
    }();

    // The amount over the largest power of 1000 below it, cut (not rounded) to `digits` decimals
    // from the `skipThousand`-th power on (whole numbers below it), then the power's suffix.
    // "0" for amounts that are not above zero. An int takes the float form.
    static std::string ToIdleFormat(int value, int digits, int skipThousand);
    static std::string ToIdleFormat(float value, int digits, int skipThousand);
    static std::string ToIdleFormat(double value, int digits, int skipThousand);
    static std::string ToIdleFormat(int value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo);
    static std::string ToIdleFormat(float value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo);
    static std::string ToIdleFormat(double value, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo);
    static std::string FormatCoinsForUi(float amount, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo);
    static std::string FormatCoinsForUi(double amount, int digits, int skipThousand, const Eng::CultureInfo& cultureInfo);

    // The value's general text (7 significant digits for a float, 15 for a double) cut to `digits`
    // decimals, trailing zeros and a bare separator dropped.
    static std::string DotFormat(float value, int digits);
    static std::string DotFormat(double value, int digits);
    static std::string DotFormat(float value, int digits, const Eng::CultureInfo& cultureInfo);
    static std::string DotFormat(double value, int digits, const Eng::CultureInfo& cultureInfo);
    // A number text cut to `digits` decimals; the separator is "," when the text has one, else ".".
    static std::string DotFormat(std::string_view value, int digits);
    // Cut after `digits` characters past the first separator, then trailing "0"s and separator
    // characters dropped. Without the separator the text comes back unchanged.
    static std::string DotFormat(std::string_view value, std::string_view separator, int digits);

    // ToIdleFormat(speed, 2, 1) + "/ SEC".
    static std::string FormatCoinsSpeed(float speed);
    // A space before every upper-case letter but the first character: "MoneySuitcase" -> "Money Suitcase".
    static std::string AddSpaceBetweenCapitalLetters(std::string_view text);

    // Whole seconds as "dd hh:mm:ss" from a day on, "hh:mm:ss" from an hour, "mm:ss" from a
    // minute, else "ss".
    static std::string ToHumanTimeFormat(float value);
    static std::string ToHumanTimeFormat(double value);
};

}  // namespace OrvikCore::Tools
