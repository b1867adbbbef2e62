/*
 * Fixes the exact text that Format and its relatives give for numbers, strings, enums and time
 * spans, and the errors they throw. Most tests build a table of expected text and deferred Format
 * calls and hand it to RunCases, which makes the calls and compares. The number tests share one
 * idea: a value is first taken at 7 (float) or 15 (double) significant digits, and further
 * rounding starts from those digits. The last test calls the culture-aware functions directly.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using Eng::Format;
using Eng::FormatException;
using Eng::TimeSpan;

namespace FormatTestEnums {
// Sunny is 0, Rainy 5 and Windy 6; the gap shows that names go by value and not by position.
enum class Weather { Sunny, Rainy = 5, Windy };
// Unnamed below has no such line, so its values print as numbers.
ENG_ENUM_NAMES(Weather, Sunny, Rainy, Windy)
enum class Unnamed { A, B };
}  // namespace FormatTestEnums

namespace {

// The call is kept as a function, so it runs inside RunCases and not while the table is being
// built.
struct Case {
    std::string expected;
    std::function<std::string()> format;
};

void RunCases(const std::vector<Case>& cases) {
    // Every case fails at this same source line, so the message carries the index.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].format(), cases[i].expected) << "case " << i;
}

// Takes the format and any number of arguments. Capturing by reference lets a case use the test's
// locals; the table is used up within the same statement, so they are still alive.
#define CASE(expected, ...) Case{expected, [&] { return Format(__VA_ARGS__); }}

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stands for any type that offers only a ToString member; Format prints what that returns.
struct WithToString {
    std::string ToString() const { return "custom"; }
};

}  // namespace

TEST(Format, FloatsPrintWithSevenSignificantDigits) {
    // Trailing zeros are dropped. Exponent form starts at 1E+07, when seven digits no longer reach
    // the units, and below 0.0001. With G2 the same limit is two digits, so 1234 becomes 1.2E+03.
    // R prints as many digits as are needed to read the same value back, which is why 16777216 is
    // whole there and rounded by default.
    RunCases({
        CASE("1.5", "{0}", 1.5f),
        CASE("2", "{0}", 2.0f),
        CASE("100", "{0}", 100.0f),
        CASE("0.1", "{0}", 0.1f),
        CASE("0.3333333", "{0}", 1.0f / 3.0f),
        CASE("1234567", "{0}", 1234567.0f),
        CASE("1.234568E+07", "{0}", 12345678.0f),
        CASE("1.677722E+07", "{0}", 16777216.0f),
        CASE("3.402823E+38", "{0}", std::numeric_limits<float>::max()),
        CASE("0.0001", "{0}", 0.0001f),
        CASE("1E-05", "{0}", 0.00001f),
        CASE("-2.5E-07", "{0}", -2.5e-7f),
        CASE("0", "{0}", -0.0f),
        CASE("Infinity", "{0}", kFloatInf),
        CASE("-Infinity", "{0}", -kFloatInf),
        CASE("NaN", "{0}", std::numeric_limits<float>::quiet_NaN()),
        CASE("1.5", "{0:G7}", 1.5f),
        CASE("1.2E+03", "{0:G2}", 1234.0f),
        CASE("0.1", "{0:R}", 0.1f),
        CASE("16777216", "{0:R}", 16777216.0f),
    });
}

TEST(Format, DoublesPrintWithFifteenSignificantDigits) {
    // 0.1 + 0.2 is really 0.30000000000000004: fifteen digits hide the error, while R shows it. A
    // number with 15 integer digits stays plain and one with 16 takes an exponent. A lower-case g
    // gives a lower-case e.
    RunCases({
        CASE("0.1", "{0}", 0.1),
        CASE("0.3", "{0}", 0.1 + 0.2),
        CASE("0.333333333333333", "{0}", 1.0 / 3.0),
        CASE("123456789012345", "{0}", 123456789012345.0),
        CASE("1.23456789012346E+15", "{0}", 1234567890123456.0),
        CASE("1E+15", "{0}", 1e15),
        CASE("1.79769313486232E+308", "{0}", std::numeric_limits<double>::max()),
        CASE("4.94065645841247E-324", "{0}", std::numeric_limits<double>::denorm_min()),
        CASE("-1.5E-05", "{0}", -0.000015),
        CASE("NaN", "{0}", kNaN),
        CASE("0.30000000000000004", "{0:R}", 0.1 + 0.2),
        CASE("1E+16", "{0:R}", 1e16),
        CASE("1.23e+03", "{0:g3}", 1234.0),
        CASE("0.1", "{0:G15}", 0.1),
        CASE("0.10000000000000001", "{0:G17}", 0.1),
    });
}

TEST(Format, CustomNumericFormatsRoundHalfAwayFromZero) {
    // In these patterns 0 forces a digit and # shows one only if needed, so 0.5 under #.# is .5. A
    // comma after the last digit place divides by a thousand: 1234567 becomes 1234.567 and prints
    // as 1,235. A percent sign multiplies by 100, so 0.256 gives 26%. Sections are for positive,
    // negative and zero; the negative one gets no automatic sign. Quotes or a backslash make a
    // character literal, even the semicolon that would otherwise end a section.
    RunCases({
        CASE("3", "{0:0}", 2.5),
        CASE("4", "{0:0}", 3.5),
        CASE("-3", "{0:0}", -2.5),
        CASE("0", "{0:0}", -0.4),  // rounds to zero and loses its sign
        CASE("2.3", "{0:0.0}", 2.25f),
        CASE("2.4", "{0:0.0}", 2.35f),  // 2.3499999 is 2.350000 at seven digits
        CASE("0.1", "{0:0.0}", 0.05),
        CASE("1.01", "{0:0.00}", 1.005),  // 1.00499999... is 1.005 at fifteen digits
        CASE("05.50", "{0:00.00}", 5.5),
        CASE("123.46", "{0:00.00}", 123.456),
        CASE("-01.01", "{0:00.00}", -1.005),
        CASE("00.00", "{0:00.00}", 0.0f),
        CASE("05", "{0:00}", 5),
        CASE("123", "{0:00}", 123),
        CASE("-05", "{0:00}", -5),
        CASE("60", "{0:0.}", 59.6f),
        CASE("60 fps | 16.7 ms", "{0:0.} fps | {1:0.0} ms", 59.6f, 16.66f),
        CASE("1.5", "{0:0.##}", 1.5),
        CASE("2", "{0:0.##}", 2),
        CASE(".5", "{0:#.#}", 0.5),
        CASE("1,234,567", "{0:#,##0}", 1234567),
        CASE("1,235", "{0:#,##0,}", 1234567),
        CASE("26%", "{0:0%}", 0.256),
        CASE("(1.3)", "{0:0.0;(0.0);zero}", -1.25),
        CASE("zero", "{0:0.0;(0.0);zero}", 0.0),
        CASE("zero", "{0:0.0;(0.0);zero}", 0.01),  // rounds to zero: the zero section
        CASE("#5", "{0:'#'0}", 5),
        CASE("x7;", "{0:x0\\;}", 7),
    });
}

// Values exactly halfway at their 7 (float) or 15 (double) digits: printf would round to even.
TEST(Format, ExactTiesAtTheValuesDigitsRoundAwayFromZero) {
    // Rounding to even would print 1234566 for the first case and 0.0004882812 for the third. The
    // F1 case shows the order of the steps: 123456789012344.5 is cut to fifteen digits first,
    // giving ...345, and only then gets its decimal, a zero.
    RunCases({
        CASE("1234567", "{0}", 1234566.5f),
        CASE("-1234567", "{0}", -1234566.5f),
        CASE("0.0004882813", "{0}", 0.00048828125f),
        CASE("123456789012345", "{0}", 123456789012344.5),
        CASE("1.23456789012345E+15", "{0}", 1234567890123445.0),
        CASE("123456789012345.0", "{0:F1}", 123456789012344.5),
    });
}

TEST(Format, StandardNumericFormats) {
    // 2.675 is stored slightly low, yet at fifteen digits it is 2.675 again and rounds up to 2.68.
    // The width after D counts digits without the sign, so -7 gives -007. X follows the size of
    // the argument's type: -1 is eight digits as an int but two as an int8_t. E writes at least
    // three exponent digits, G only two.
    RunCases({
        CASE("2.68", "{0:F2}", 2.675),
        CASE("3.00", "{0:F2}", 3),
        CASE("1", "{0:F0}", 0.5),
        CASE("1,234.50", "{0:N2}", 1234.5),
        CASE("-1,234,567", "{0:N0}", -1234567),
        CASE("12.3 %", "{0:P1}", 0.123),
        CASE("1.23E+004", "{0:E2}", 12345.0),
        CASE("007", "{0:D3}", 7),
        CASE("-007", "{0:D3}", -7),
        CASE("FF", "{0:X}", 255),
        CASE("00ff", "{0:x4}", 255),
        CASE("FFFFFFFF", "{0:X}", -1),
        CASE("FF", "{0:X}", static_cast<int8_t>(-1)),
        CASE("-42", "{0}", -42),
        CASE("9223372036854775807", "{0}", std::numeric_limits<int64_t>::max()),
        CASE("-9223372036854775808", "{0}", std::numeric_limits<int64_t>::min()),
        CASE("18446744073709551615", "{0}", std::numeric_limits<uint64_t>::max()),
        CASE("1.2E+05", "{0:G2}", 123456),
    });
}

TEST(Format, CompositeLayout) {
    const std::string owned = "b";
    // A null C string prints as empty text.
    const char* nothing = nullptr;
    // Doubled braces give one literal brace. The number after the comma is a minimum width,
    // right-aligned if positive and left-aligned if negative, and it comes before the colon and
    // the format. Arguments may be repeated and used in any order.
    RunCases({
        CASE("a b", "{0} {1}", "a", owned),
        CASE("3/10", "{0}/{1}", 3, 10),
        CASE("x1.5", "x{0}", 1.5f),
        CASE("10 20-30", "{0} {1}-{2}", 10, 20, 30),
        CASE("True False", "{0} {1}", true, false),
        CASE("{0} 7", "{{0}} {0}", 7),
        CASE("[   42][42   ]", "[{0,5}][{0,-5}]", 42),
        CASE("[ 5.50]", "[{0,5:0.00}]", 5.5),
        CASE("2 1 2", "{1} {0} {1}", 1, 2),
        CASE("no args", "no args"),
        CASE("<>", "<{0}>", nothing),
        CASE("c", "{0}", 'c'),
        CASE("custom", "{0}", WithToString{}),
    });
}

TEST(Format, MalformedFormatsThrow) {
    // Refused here are an unclosed item, a stray closing brace, an index that is not a number, and
    // D on a floating-point value.
    EXPECT_THROW(Format("{0", 1), FormatException);
    EXPECT_THROW(Format("{0}}", 1), FormatException);
    EXPECT_THROW(Format("}", 1), FormatException);
    EXPECT_THROW(Format("{x}", 1), FormatException);
    EXPECT_THROW(Format("{0:D}", 1.5), FormatException);
    // EXPECT_THROW checks only the type, so the message needs a try block; FAIL catches the case
    // where nothing is thrown.
    try {
        Format("{1}", 1);
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
}

TEST(Format, EnumsPrintTheirNames) {
    using namespace FormatTestEnums;
    // 9 is no enumerator of Weather, so the number is printed instead. D asks for the number even
    // where a name exists.
    RunCases({
        CASE("Rainy", "{0}", Weather::Rainy),
        CASE("Windy 6", "{0} {0:D}", Weather::Windy),
        CASE("9", "{0}", static_cast<Weather>(9)),
        CASE("1", "{0}", Unnamed::B),
    });
    // Starts at another value than the one expected, so the check proves that parsing wrote it.
    Weather parsed = Weather::Sunny;
    EXPECT_TRUE(Eng::TryParseEnum("Windy", parsed));
    EXPECT_EQ(parsed, Weather::Windy);
    EXPECT_FALSE(Eng::TryParseEnum("Foggy", parsed));
}

TEST(Format, TimeSpans) {
    // 90061.5 s is 86400 + 3600 + 60 + 1.5: one day, one hour, one minute and one and a half
    // seconds.
    const TimeSpan oneDay = TimeSpan::FromSeconds(90061.5);
    // Parts are cut, not rounded, so 59.9 s shows 59. The specifier fff keeps trailing zeros and
    // FFF drops them. The default form shows days only when there are some and writes a fraction
    // with seven digits.
    RunCases({
        CASE("01:05", "{0:mm\\:ss}", TimeSpan(0, 1, 5)),
        CASE("02:03:04", "{0:hh\\:mm\\:ss}", TimeSpan(2, 3, 4)),
        CASE("01 01:01:01", "{0:dd hh\\:mm\\:ss}", TimeSpan::FromSeconds(90061)),
        CASE("01 01:01:01", "{0:dd\\ hh\\:mm\\:ss}", TimeSpan::FromSeconds(90061)),
        CASE("123 00:00:00", "{0:dd hh\\:mm\\:ss}", TimeSpan(123, 0, 0, 0)),
        CASE("59", "{0:ss}", TimeSpan::FromSeconds(59.9)),
        CASE("01.500", "{0:ss\\.fff}", TimeSpan::FromSeconds(1.5)),
        CASE("01.5", "{0:ss\\.FFF}", TimeSpan::FromSeconds(1.5)),
        CASE("01:05", "{0:mm':'ss}", TimeSpan(0, 1, 5)),
        CASE("00:01:05", "{0}", TimeSpan(0, 1, 5)),
        CASE("1.01:01:01.5000000", "{0}", TimeSpan::FromSeconds(90061.5)),
        CASE("-00:00:05", "{0}", -TimeSpan(0, 0, 5)),
        CASE("00:05", "{0:mm\\:ss}", -TimeSpan(0, 0, 5)),  // custom formats show no sign
        CASE("1:1:01:01.5", "{0:g}", TimeSpan::FromSeconds(90061.5)),
    });
    EXPECT_EQ(oneDay.Days(), 1);
    EXPECT_EQ(oneDay.Hours(), 1);
    EXPECT_EQ(oneDay.Minutes(), 1);
    EXPECT_EQ(oneDay.Seconds(), 1);
    EXPECT_EQ(oneDay.Milliseconds(), 500);
    EXPECT_THROW(TimeSpan(0, 1, 5).ToString("mm:ssq"), FormatException);
    // NaN becomes zero and a span too long for the tick count stops at the largest one, so neither
    // reaches an integer conversion that cannot hold it.
    EXPECT_EQ(TimeSpan::FromSeconds(kNaN), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<int64_t>::max());
}

TEST(Format, CultureChangesTheSeparators) {
    // The decimal separator comes first, then the group separator.
    const Eng::CultureInfo german{"de-DE", ",", "."};
    std::string out;
    Eng::AppendNumber(out, 1234.5, "N2", german);
    out += ' ';
    Eng::AppendNumber(out, 1.25f, {}, german);
    out += ' ';
    // Comma and point keep their meaning inside the pattern; only the printed characters change.
    Eng::AppendNumber(out, 1234.5, "#,##0.0", german);
    EXPECT_EQ(out, "1.234,50 1,25 1.234,5");
    EXPECT_EQ(Eng::ToString(1.25), "1.25");  // invariant unless asked
}
