/*
 * Writes numbers as text by first reducing them to decimal digits with a scale, then laying those
 * digits out as the format's letter asks. NaN and the infinities are written before that step, and
 * hexadecimal integers bypass it. Rounding comes before the sign is written, because a value that
 * rounds to zero loses its sign. Formats that are not a letter with at most two digits go to the
 * custom formatter with the digits not yet rounded to the format.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace Eng {

namespace {

constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;

using detail::DecimalDigits;

// The sign is written by hand so that minDigits counts digits alone: 5 becomes E+05 with a minimum
// of two and E+005 with three.
void AppendExponent(std::string& out, char letter, int exponent, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", minDigits, exponent);
    out += buffer;
}

void AppendGeneral(std::string& out, const DecimalDigits& n, int precision, char expLetter, const CultureInfo& culture) {
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation holds while the scale lies between -3 and the precision. 0.0001 has scale -3
    // and stays plain; 0.00001234 has scale -4 and becomes 1.234E-05.
    if (digPos > precision || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int i = 0;
    if (digPos > 0) {
        do {
            // Trailing zeros are not stored, so they are put back here: 1200 is the digits 12 with
            // scale 4.
            out += i < n.count ? n.d[i++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (i < n.count || digPos < 0) {
        out += culture.numberDecimalSeparator;
        for (; digPos < 0; ++digPos) out += '0';
        while (i < n.count) out += n.d[i++];
    }
    if (scientific) AppendExponent(out, expLetter, n.scale - 1, 2, true);
}

// Expects digits already rounded to the wanted decimals; it cuts off or fills with zeros but never
// rounds.
void AppendFixed(std::string& out, const DecimalDigits& n, int decimals, bool group, const CultureInfo& culture) {
    int i = 0;
    if (n.scale > 0) {
        for (int digPos = n.scale; digPos > 0; --digPos) {
            out += i < n.count ? n.d[i++] : '0';
            // A separator follows when the digits still to come are a multiple of three. The
            // digPos > 1 test keeps one from appearing after the last digit.
            if (group && digPos > 1 && (digPos - 1) % 3 == 0) out += culture.numberGroupSeparator;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
        // A negative scale counts the zeros between the separator and the first digit: 0.05 is the
        // digit 5 with scale -1.
        int zeros = n.scale < 0 ? -n.scale : 0;
        for (int k = 0; k < decimals; ++k) {
            if (zeros > 0) {
                out += '0';
                --zeros;
            } else {
                out += i < n.count ? n.d[i++] : '0';
            }
        }
    }
}

void AppendScientific(std::string& out, const DecimalDigits& n, int decimals, char expLetter, const CultureInfo& culture) {
    out += n.count > 0 ? n.d[0] : '0';
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
        for (int k = 1; k <= decimals; ++k) out += n.At(k) ? n.At(k) : '0';
    }
    // One digit stands before the separator, so the exponent is one less than the scale. Zero has
    // no digits and takes exponent 0.
    AppendExponent(out, expLetter, n.count > 0 ? n.scale - 1 : 0, 3, true);
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// "G7", "F2", "X" ...: one letter and at most two digits; anything else is custom.
bool ParseStandard(std::string_view format, Standard& standard) {
    if (format.empty()) {
        standard.letter = 'G';
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 3) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // The first digit replaces the -1 marker, so F0 (no decimals) stays distinct from F (the
        // default).
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    standard.letter = c;
    standard.precision = precision;
    return true;
}

[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

// Decides the default precision of G and whether D is allowed.
enum class Kind { Float, Double, Integer };

// Takes the digits by value, since rounding and the percent shift change them.
void AppendDigits(std::string& out, DecimalDigits n, Kind kind, std::string_view format, const CultureInfo& culture) {
    Standard st;
    if (!ParseStandard(format, st)) {
        detail::AppendCustom(out, n, format, culture);
        return;
    }
    const char upper = static_cast<char>(st.letter & ~0x20);
    auto sign = [&] {
        if (n.negative) out += '-';
    };
    switch (upper) {
        case 'G': {
            int precision = st.precision;
            // G0 counts as G. An integer's scale is its digit count, so plain G shows all of it
            // and never turns scientific; zero has scale 0, hence the minimum of 1 below.
            if (precision <= 0) precision = kind == Kind::Float ? kFloatPrecision : kind == Kind::Double ? kDoublePrecision : n.scale;
            if (precision <= 0) precision = 1;
            n.Round(precision);
            sign();
            AppendGeneral(out, n, precision, st.letter == 'g' ? 'e' : 'E', culture);
            return;
        }
        case 'F':
        case 'N': {
            const int decimals = st.precision < 0 ? 2 : st.precision;
            // Round counts from the first significant digit, so the scale is added: 12.345 has
            // scale 2 and F2 keeps four digits, giving 12.35. For 0.0001 the count is negative and
            // the result is zero.
            n.Round(n.scale + decimals);
            sign();
            AppendFixed(out, n, decimals, upper == 'N', culture);
            return;
        }
        case 'P': {
            const int decimals = st.precision < 0 ? 2 : st.precision;
            // Moving the scale multiplies by 100 without arithmetic: 0.1234 goes from scale 0 to 2
            // and prints as 12.34 %.
            if (n.count > 0) n.scale += 2;
            n.Round(n.scale + decimals);
            sign();
            AppendFixed(out, n, decimals, true, culture);
            out += " %";
            return;
        }
        case 'E': {
            const int decimals = st.precision < 0 ? 6 : st.precision;
            n.Round(decimals + 1);
            sign();
            AppendScientific(out, n, decimals, st.letter == 'e' ? 'e' : 'E', culture);
            return;
        }
        case 'D': {
            if (kind != Kind::Integer) BadFormat();
            sign();
            // Zero has scale 0 but still shows one digit. The padding follows the sign, so -5 with
            // D3 gives -005.
            const int shown = n.scale > 0 ? n.scale : 1;
            for (int k = shown; k < st.precision; ++k) out += '0';
            for (int k = 0; k < shown; ++k) out += n.At(k) ? n.At(k) : '0';
            return;
        }
        // Also reached by R on an integer and X on a floating value.
        default: BadFormat();
    }
}

// Returns true when it wrote the value. It must run before the digits are extracted, which needs a
// finite number; the format is ignored, even an invalid one.
bool AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    return false;
}

bool IsRoundTrip(std::string_view format) { return format.size() == 1 && (format[0] == 'R' || format[0] == 'r'); }

// Floats and doubles differ only in their digit counts: the usual one, the extended one asked for
// by long G and E formats, and the round-trip fallback.
template <class T>
void AppendFloating(std::string& out, T value, std::string_view format, const CultureInfo& culture) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr int usual = isFloat ? kFloatPrecision : kDoublePrecision;
    constexpr int extended = isFloat ? 9 : 17;
    constexpr Kind kind = isFloat ? Kind::Float : Kind::Double;
    if (AppendSpecial(out, value)) return;
    if (IsRoundTrip(format)) {
        // R: the usual digits when they read back as the same value, else the extended ones.
        const DecimalDigits digits = DecimalDigits::Of(static_cast<double>(value), usual);
        // The comparison is made in T, so a float only has to survive as a float. 0.1f passes with
        // seven digits; 1.0f / 3 does not and prints as 0.333333343.
        if (static_cast<T>(digits.Value()) == value) {
            AppendDigits(out, digits, kind, isFloat ? "G7" : "G15", culture);
        } else {
            AppendDigits(out, DecimalDigits::Of(static_cast<double>(value), extended), kind, isFloat ? "G9" : "G17",
                         culture);
        }
        return;
    }
    Standard st;
    int precision = usual;
    if (ParseStandard(format, st)) {
        const char upper = static_cast<char>(st.letter & ~0x20);
        // E shows one digit more than its decimals, hence usual - 1. Other formats keep the usual
        // digits, so F20 on a double ends in filled-in zeros.
        if ((upper == 'G' && st.precision > usual) || (upper == 'E' && st.precision > usual - 1)) precision = extended;
    }
    // The value is rounded here first and by the format afterwards: 2.675 is stored slightly low,
    // but becomes 2.675 at 15 digits and then 2.68 with F2.
    AppendDigits(out, DecimalDigits::Of(static_cast<double>(value), precision), kind, format, culture);
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view format, const CultureInfo& culture) {
    AppendFloating(out, value, format, culture);
}

void AppendNumber(std::string& out, float value, std::string_view format, const CultureInfo& culture) {
    // The value stays a float so that the template picks the float digit counts; as a double, 0.1f
    // would print as 0.100000001490116.
    AppendFloating(out, value, format, culture);
}

namespace {
// The letter's case sets the case of the digits, and the precision pads with zeros: 255 with X4
// gives 00FF.
void AppendHex(std::string& out, std::uint64_t value, const Standard& st) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, st.letter == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(value));
    const std::string_view hex(buffer);
    for (int k = static_cast<int>(hex.size()); k < st.precision; ++k) out += '0';
    out += hex;
}
}  // namespace

void AppendNumber(std::string& out, std::int64_t value, std::string_view format, const CultureInfo& culture) {
    Standard st;
    if (ParseStandard(format, st) && (st.letter == 'X' || st.letter == 'x')) {
        // The cast keeps the 64-bit pattern, so -1 prints as sixteen F digits.
        AppendHex(out, static_cast<std::uint64_t>(value), st);
        return;
    }
    // Negating in unsigned arithmetic also covers the smallest value, whose magnitude does not fit
    // a signed 64-bit integer.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendDigits(out, DecimalDigits::Of(magnitude, value < 0), Kind::Integer, format, culture);
}

void AppendNumber(std::string& out, std::uint64_t value, std::string_view format, const CultureInfo& culture) {
    Standard st;
    if (ParseStandard(format, st) && (st.letter == 'X' || st.letter == 'x')) {
        AppendHex(out, value, st);
        return;
    }
    AppendDigits(out, DecimalDigits::Of(value, false), Kind::Integer, format, culture);
}

}  // namespace Eng
