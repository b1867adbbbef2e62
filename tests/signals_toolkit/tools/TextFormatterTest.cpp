/*
 * Pins the exact text of the formatters and the values of the upgrade formulas. An amount is
 * scaled by powers of a thousand, its decimals are cut and not rounded, and the suffix for that
 * power is looked up in a table and appended. The decimal separator comes from a culture, either
 * passed in or the current one. Seconds become clock text, and capital letters are set apart by
 * spaces.
 */
#include "signals_toolkit/tools/TextFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "signals_toolkit/tools/UpgradeFormulas.h"

using OrvikCore::Tools::TextFormatter;
using OrvikCore::Tools::UpgradeFormulas;

TEST(TextFormatter, SuffixTable) {
    struct Case { size_t index; const char* suffix; };
    // The index is the power of a thousand, so 4 stands for 1e12. Letter pairs start at 5 and each
    // first letter covers 26 entries: Aa to Az is 5 to 30, Ba starts at 31, and Da at 83 leads to
    // Dz at 108.
    for (const Case c : {Case{0, ""}, {1, "K"}, {2, "M"}, {3, "G"}, {4, "T"}, {5, "Aa"}, {30, "Az"}, {31, "Ba"},
                         {57, "Ca"}, {83, "Da"}, {108, "Dz"}}) {
        EXPECT_EQ(TextFormatter::prefix[c.index], c.suffix) << c.index;
    }
}

TEST(TextFormatter, IdleFormatOfDoubles) {
    struct Case { double amount; const char* text; };
    // 1239.9 scales to 1.2399 and is cut to 1.23. The last argument, 1, allows decimals only from
    // the first power of a thousand up, so 999.999 shows as 999 and 0.5 as 0. Negative amounts and
    // NaN also show as 0.
    for (const Case c : {Case{999.0, "999"}, {1000.0, "1K"}, {1234.0, "1.23K"}, {1239.9, "1.23K"}, {1500.0, "1.5K"},
                         {1e6, "1M"}, {2.5e9, "2.5G"}, {7.77e12, "7.77T"}, {1e15, "1Aa"}, {3.3e16, "33Aa"},
                         {1.2e18, "1.2Ab"}, {1e93, "1Ba"}, {0.0, "0"}, {-5.0, "0"}, {0.5, "0"}, {0.0005, "0"},
                         {999.999, "999"}, {1000.009, "1K"}, {std::numeric_limits<double>::max(), "179.76Dt"},
                         {std::numeric_limits<double>::quiet_NaN(), "0"},
                         {std::numeric_limits<double>::infinity(), "Infinity"}}) {
        EXPECT_EQ(TextFormatter::ToIdleFormat(c.amount, 2, 1), c.text) << c.amount;
    }
    // The largest double is about 179.76 * 1000^102, and 102 = 83 + 19, where t is the 19th letter
    // after a.
    EXPECT_EQ(TextFormatter::prefix[102], "Dt");  // the largest double's suffix
}

TEST(TextFormatter, IdleFormatOfFloatsAndInts) {
    struct Case { float amount; const char* text; };
    // The largest float is about 340.28 * 1000^12, and entry 12 is seven past Aa, hence Ah. The
    // infinities part ways: the negative one is 0 like other negative amounts, the positive one is
    // spelled out.
    for (const Case c : {Case{999.0f, "999"}, {1000.0f, "1K"}, {1234.0f, "1.23K"}, {1500.0f, "1.5K"}, {1e6f, "1M"},
                         {1e15f, "1Aa"}, {0.0005f, "0"}, {std::numeric_limits<float>::max(), "340.28Ah"},
                         {-std::numeric_limits<float>::infinity(), "0"},
                         {std::numeric_limits<float>::infinity(), "Infinity"}}) {
        EXPECT_EQ(TextFormatter::ToIdleFormat(c.amount, 2, 1), c.text) << c.amount;
    }
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234, 2, 1), "1.23K");
    // 2147483647 / 1e9 = 2.147..., which is cut to 2.14; rounding would give 2.15.
    EXPECT_EQ(TextFormatter::ToIdleFormat(2147483647, 2, 1), "2.14G");
    EXPECT_EQ(TextFormatter::ToIdleFormat(-3, 2, 1), "0");
}

TEST(TextFormatter, SkipThousandDecidesWhereDecimalsStart) {
    // A threshold of 0 lets plain numbers below a thousand keep their decimals too.
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.5, 2, 0), "0.5");
    EXPECT_EQ(TextFormatter::ToIdleFormat(12.345, 2, 0), "12.34");
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.0005, 2, 0), "0");  // shown as 0.5 of a negative power, cut to 0
    // A threshold of -1 admits the power below one: 0.0005 is 0.5 * 1000^-1. The text carries no
    // suffix for that power, so it reads as 0.5.
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.0005f, 2, -1), "0.5");
    // With 2, decimals start at the millions, so 1.234K loses its fraction while 1.234567M keeps
    // one digit.
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234.0, 2, 2), "1K");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234567.0, 1, 2), "1.2M");
}

TEST(TextFormatter, CultureWithDecimalComma) {
    const Eng::CultureInfo german{"de-DE", ",", "."};
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234.0, 2, 1, german), "1,23K");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234.0f, 2, 1, german), "1,23K");
    EXPECT_EQ(TextFormatter::DotFormat(12.5, 1, german), "12,5");
    Eng::CultureInfo::SetCurrentCulture(german);
    // No culture is passed, so this call picks up the current one set just above.
    EXPECT_EQ(TextFormatter::ToIdleFormat(1500, 2, 1), "1,5K");
    // The current culture is shared by the whole process. Left on the comma, it would break later
    // tests that expect a dot.
    Eng::CultureInfo::SetCurrentCulture(Eng::CultureInfo::InvariantCulture());
}

TEST(TextFormatter, DotFormatCutsWithoutRounding) {
    struct Case { const char* text; int digits; const char* cut; };
    // Zeros left at the end of the cut text go as well, along with a bare separator: 12.001 is cut
    // to 12.00 and then to 12. Zeros of the whole part stay, as in 100. Without a given separator
    // both dot and comma are recognised, and -1 digits acts like 0.
    for (const Case c : {Case{"12", 2, "12"}, {"12.50", 2, "12.5"}, {"12.001", 2, "12"}, {"12.999", 2, "12.99"},
                         {"100.5", 0, "100"}, {"100.05", 1, "100"}, {"3,75", 1, "3,7"},
                         {"10.5", -1, "10"}}) {
        EXPECT_EQ(TextFormatter::DotFormat(c.text, c.digits), c.cut) << c.text;
    }
    EXPECT_EQ(TextFormatter::DotFormat("12.345", ",", 1), "12.345");  // only the given separator counts
    EXPECT_EQ(TextFormatter::DotFormat("12,345", ",", 2), "12,34");
    EXPECT_EQ(TextFormatter::DotFormat("1.25", "", 1), "1.25");
    EXPECT_EQ(TextFormatter::DotFormat(1.2399f, 2), "1.23");
    // Rounding would give 0.6667.
    EXPECT_EQ(TextFormatter::DotFormat(2.0 / 3.0, 4), "0.6666");
}

TEST(TextFormatter, SpeedAndCapitals) {
    EXPECT_EQ(TextFormatter::FormatCoinsSpeed(2500), "2.5K/ SEC");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("MoneySuitcase"), "Money Suitcase");
    // Each capital after the first gets its own space, so an abbreviation is pulled apart too.
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("ABC"), "A B C");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters(""), "");
}

TEST(TextFormatter, HumanTime) {
    struct Case { double seconds; const char* text; };
    // Larger units appear only once they are reached: 90061 = 86400 + 3600 + 60 + 1 shows a day
    // part, 3599 not even hours. Fractions of a second are cut, days may run past two digits, and
    // NaN counts as 0.
    for (const Case c : {Case{59.9, "59"}, {5, "05"}, {0, "00"}, {61, "01:01"}, {3599, "59:59"}, {3600, "01:00:00"},
                         {86399, "23:59:59"}, {90061, "01 01:01:01"}, {86400.0 * 150, "150 00:00:00"},
                         {std::nan(""), "00"}}) {
        EXPECT_EQ(TextFormatter::ToHumanTimeFormat(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(TextFormatter::ToHumanTimeFormat(61.5f), "01:01");
    // Only some text is required for infinity; its wording is left open.
    EXPECT_FALSE(TextFormatter::ToHumanTimeFormat(std::numeric_limits<double>::infinity()).empty());
}

TEST(UpgradeFormulas, GrowthFormulas) {
    using Type = UpgradeFormulas::Type;
    // The last argument counts from 1, where the start value is unchanged: Inc gives 10 + 5 * 2 =
    // 20, and Pow gives 10 * 2^2 = 40. Counts of 0 and below give 0.
    EXPECT_EQ(UpgradeFormulas::Calculate(Type::Inc, 10, 5, 3), 20.0);
    EXPECT_EQ(UpgradeFormulas::Calculate(Type::Pow, 10, 2, 3), 40.0);
    EXPECT_EQ(UpgradeFormulas::Calculate(Type::Pow, 10, 2, 1), 10.0);
    EXPECT_EQ(UpgradeFormulas::Calculate(Type::Inc, 10, 5, 0), 0.0);
    EXPECT_EQ(UpgradeFormulas::Calculate(Type::Pow, 10, 2, -4), 0.0);
    // A type outside the enum yields -1, which sets it apart from the 0 of a count below 1.
    EXPECT_EQ(UpgradeFormulas::Calculate(static_cast<Type>(7), 10, 2, 3), -1.0);
    // Inc works in float: 0.1 steps pick up float round-off that a double sum would not.
    EXPECT_EQ(UpgradeFormulas::Inc(0.1f, 0.1f, 3), static_cast<double>(2.0f * 0.1f + 0.1f));
}
