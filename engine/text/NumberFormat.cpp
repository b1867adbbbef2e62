#include "engine/text/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace Eng {

namespace {

constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;

// A number as significant decimal digits: value = 0.d1d2d3... x 10^scale.
struct Digits {
    char d[24] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;

    char At(int i) const { return i < count ? d[i] : '\0'; }
};

Digits FromDouble(double value, int precision) {
    Digits n;
    n.negative = std::signbit(value);
    if (value == 0.0) return n;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') n.d[n.count++] = *p;
    }
    n.scale = std::atoi(p + 1) + 1;
    while (n.count > 0 && n.d[n.count - 1] == '0') --n.count;
    return n;
}

Digits FromUnsigned(std::uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    char buffer[24];
    const int length = std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(magnitude));
    if (magnitude == 0) return n;
    n.scale = length;
    for (int i = 0; i < length; ++i) n.d[n.count++] = buffer[i];
    while (n.count > 0 && n.d[n.count - 1] == '0') --n.count;
    return n;
}

// Keeps the first `pos` digits, rounding half away from zero. A result of zero loses its sign.
void RoundDigits(Digits& n, int pos) {
    int i = 0;
    while (i < pos && i < n.count) ++i;
    if (i == pos && n.At(i) >= '5') {
        while (i > 0 && n.d[i - 1] == '9') --i;
        if (i > 0) {
            ++n.d[i - 1];
        } else {
            ++n.scale;
            n.d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.d[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.count = i;
}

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

void AppendGeneral(std::string& out, const Digits& n, int precision, char expLetter, const CultureInfo& culture) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > precision || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int i = 0;
    if (digPos > 0) {
        do {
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

void AppendFixed(std::string& out, const Digits& n, int decimals, bool group, const CultureInfo& culture) {
    int i = 0;
    if (n.scale > 0) {
        for (int digPos = n.scale; digPos > 0; --digPos) {
            out += i < n.count ? n.d[i++] : '0';
            if (group && digPos > 1 && (digPos - 1) % 3 == 0) out += culture.numberGroupSeparator;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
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

void AppendScientific(std::string& out, const Digits& n, int decimals, char expLetter, const CultureInfo& culture) {
    out += n.count > 0 ? n.d[0] : '0';
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
        for (int k = 1; k <= decimals; ++k) out += n.At(k) ? n.At(k) : '0';
    }
    AppendExponent(out, expLetter, n.count > 0 ? n.scale - 1 : 0, 3, true);
}

// One section of a custom format such as "#,##0.00", applied the way C# applies it.
void AppendCustom(std::string& out, Digits n, std::string_view format, const CultureInfo& culture) {
    // Sections: positive;negative;zero. Quotes and backslashes hide separators.
    std::string_view sections[3];
    int sectionCount = 0;
    {
        size_t start = 0;
        char quote = 0;
        for (size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '\\') {
                ++i;
            } else if (c == ';' && sectionCount < 2) {
                sections[sectionCount++] = format.substr(start, i - start);
                start = i + 1;
            }
        }
        sections[sectionCount++] = format.substr(start);
    }
    auto pick = [&](int wanted) {
        if (wanted >= sectionCount || sections[wanted].empty()) return 0;
        return wanted;
    };
    int section = pick(n.count == 0 ? 2 : n.negative ? 1 : 0);

    for (;;) {
        const std::string_view src = sections[section];
        int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
        int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
        bool thousandSeps = false;
        for (size_t i = 0; i < src.size(); ++i) {
            const char c = src[i];
            switch (c) {
                case '#': ++digitCount; break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (++i < src.size() && src[i] != c) {}
                    break;
                case '\\': ++i; break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;  // trailing commas divide by 1000 each
            } else {
                thousandSeps = true;
            }
        }

        if (n.count > 0) {
            n.scale += scaleAdjust;
            RoundDigits(n, n.scale + digitCount - decimalPos);
            if (n.count == 0) {
                const int zeroSection = pick(2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }

        firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
        lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
        int digPos = n.scale > decimalPos ? n.scale : decimalPos;
        int adjust = n.scale - decimalPos;
        int next = 0;  // next digit of n to write
        auto writeDigit = [&](char d) {
            out += d;
            if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += culture.numberGroupSeparator;
        };

        // The sign goes first only when the positive section serves a negative number.
        if (n.negative && section == 0) out += '-';
        bool decimalWritten = false;
        for (size_t i = 0; i < src.size(); ++i) {
            const char c = src[i];
            if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
                // More integer digits than placeholders: they all go before the first one.
                while (adjust > 0) {
                    writeDigit(next < n.count ? n.d[next++] : '0');
                    --digPos;
                    --adjust;
                }
            }
            switch (c) {
                case '#':
                case '0': {
                    char d;
                    if (adjust < 0) {
                        ++adjust;
                        d = digPos <= firstDigit ? '0' : '\0';
                    } else {
                        d = next < n.count ? n.d[next++] : digPos > lastDigit ? '0' : '\0';
                    }
                    if (d != '\0') writeDigit(d);
                    --digPos;
                    break;
                }
                case '.':
                    if (digPos != 0 || decimalWritten) break;
                    if (lastDigit < 0 || (decimalPos < digitCount && next < n.count)) {
                        out += culture.numberDecimalSeparator;
                        decimalWritten = true;
                    }
                    break;
                case ',': break;
                case '%': out += '%'; break;
                case '\'':
                case '"':
                    while (++i < src.size() && src[i] != c) out += src[i];
                    break;
                case '\\':
                    if (i + 1 < src.size()) out += src[++i];
                    break;
                default: out += c; break;
            }
        }
        return;
    }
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
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    standard.letter = c;
    standard.precision = precision;
    return true;
}

[[noreturn]] void BadFormat() { throw FormatException("Format specifier was invalid."); }

enum class Kind { Float, Double, Integer };

void AppendDigits(std::string& out, Digits n, Kind kind, std::string_view format, const CultureInfo& culture) {
    Standard st;
    if (!ParseStandard(format, st)) {
        AppendCustom(out, n, format, culture);
        return;
    }
    const char upper = static_cast<char>(st.letter & ~0x20);
    auto sign = [&] {
        if (n.negative) out += '-';
    };
    switch (upper) {
        case 'G': {
            int precision = st.precision;
            if (precision <= 0) precision = kind == Kind::Float ? kFloatPrecision : kind == Kind::Double ? kDoublePrecision : n.scale;
            if (precision <= 0) precision = 1;
            RoundDigits(n, precision);
            sign();
            AppendGeneral(out, n, precision, st.letter == 'g' ? 'e' : 'E', culture);
            return;
        }
        case 'F':
        case 'N': {
            const int decimals = st.precision < 0 ? 2 : st.precision;
            RoundDigits(n, n.scale + decimals);
            sign();
            AppendFixed(out, n, decimals, upper == 'N', culture);
            return;
        }
        case 'P': {
            const int decimals = st.precision < 0 ? 2 : st.precision;
            if (n.count > 0) n.scale += 2;
            RoundDigits(n, n.scale + decimals);
            sign();
            AppendFixed(out, n, decimals, true, culture);
            out += " %";
            return;
        }
        case 'E': {
            const int decimals = st.precision < 0 ? 6 : st.precision;
            RoundDigits(n, decimals + 1);
            sign();
            AppendScientific(out, n, decimals, st.letter == 'e' ? 'e' : 'E', culture);
            return;
        }
        case 'D': {
            if (kind != Kind::Integer) BadFormat();
            sign();
            const int shown = n.scale > 0 ? n.scale : 1;
            for (int k = shown; k < st.precision; ++k) out += '0';
            for (int k = 0; k < shown; ++k) out += n.At(k) ? n.At(k) : '0';
            return;
        }
        default: BadFormat();
    }
}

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
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*e", usual - 1, static_cast<double>(value));
        const bool same = static_cast<T>(std::strtod(buffer, nullptr)) == value;
        const int precision = same ? usual : extended;
        AppendDigits(out, FromDouble(value, precision), kind, same ? (isFloat ? "G7" : "G15") : (isFloat ? "G9" : "G17"),
                     culture);
        return;
    }
    Standard st;
    int precision = usual;
    if (ParseStandard(format, st)) {
        const char upper = static_cast<char>(st.letter & ~0x20);
        if ((upper == 'G' && st.precision > usual) || (upper == 'E' && st.precision > usual - 1)) precision = extended;
    }
    AppendDigits(out, FromDouble(value, precision), kind, format, culture);
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view format, const CultureInfo& culture) {
    AppendFloating(out, value, format, culture);
}

void AppendNumber(std::string& out, float value, std::string_view format, const CultureInfo& culture) {
    AppendFloating(out, value, format, culture);
}

namespace {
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
        AppendHex(out, static_cast<std::uint64_t>(value), st);
        return;
    }
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendDigits(out, FromUnsigned(magnitude, value < 0), Kind::Integer, format, culture);
}

void AppendNumber(std::string& out, std::uint64_t value, std::string_view format, const CultureInfo& culture) {
    Standard st;
    if (ParseStandard(format, st) && (st.letter == 'X' || st.letter == 'x')) {
        AppendHex(out, value, st);
        return;
    }
    AppendDigits(out, FromUnsigned(value, false), Kind::Integer, format, culture);
}

}  // namespace Eng
