#include "engine/text/CustomNumberFormat.h"

#include <algorithm>
#include <cstddef>

namespace Eng::detail {

namespace {

// The sections of a custom format: positive;negative;zero. Quotes and backslashes hide the
// separators.
struct Sections {
    std::string_view text[3];
    int count = 0;

    // The wanted section when it is there and not empty, else the first.
    int Pick(int wanted) const { return wanted < count && !text[wanted].empty() ? wanted : 0; }
};

Sections SplitSections(std::string_view format) {
    Sections sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' && sections.count < 2) {
            sections.text[sections.count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    sections.text[sections.count++] = format.substr(start);
    return sections;
}

// What a section's placeholders ask for, counted in digit placeholders ('#' and '0').
struct Placeholders {
    static constexpr int kNone = 0x7FFFFFFF;
    int digitCount = 0;
    int decimalPos = -1;      // placeholders before the decimal point
    int firstZero = kNone;    // index of the first '0'
    int afterLastZero = 0;    // index after the last '0'
    int scaleAdjust = 0;      // powers of ten: 2 per '%', -3 per comma right before the point
    bool grouped = false;     // a comma between integer placeholders
};

// Index of the quote that closes the literal opened at section[i], or the section's end.
std::size_t LiteralEnd(std::string_view section, std::size_t i) {
    const char quote = section[i];
    while (++i < section.size() && section[i] != quote) {}
    return i;
}

Placeholders ScanPlaceholders(std::string_view section) {
    Placeholders p;
    int commaPos = -1, commaRun = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        switch (section[i]) {
            case '#': ++p.digitCount; break;
            case '0':
                if (p.firstZero == Placeholders::kNone) p.firstZero = p.digitCount;
                p.afterLastZero = ++p.digitCount;
                break;
            case '.':
                if (p.decimalPos < 0) p.decimalPos = p.digitCount;
                break;
            case ',':
                // A run of commas at one place, after a digit and before the point; two places
                // mean grouping.
                if (p.digitCount > 0 && p.decimalPos < 0) {
                    if (commaPos >= 0) {
                        if (commaPos == p.digitCount) {
                            ++commaRun;
                            break;
                        }
                        p.grouped = true;
                    }
                    commaPos = p.digitCount;
                    commaRun = 1;
                }
                break;
            case '%': p.scaleAdjust += 2; break;
            case '\'':
            case '"': i = LiteralEnd(section, i); break;
            case '\\': ++i; break;
            default: break;
        }
    }
    if (p.decimalPos < 0) p.decimalPos = p.digitCount;
    if (commaPos >= 0) {
        if (commaPos == p.decimalPos) {
            p.scaleAdjust -= commaRun * 3;  // commas right before the point divide by 1000 each
        } else {
            p.grouped = true;
        }
    }
    return p;
}

// Writes a rounded number into one section, left to right. Positions count from the decimal
// point: 1 is the units place, 0 the first decimal place, -1 the second and so on.
class SectionWriter {
public:
    SectionWriter(std::string& out, const DecimalDigits& n, const Placeholders& p, const CultureInfo& culture)
        : _out(out),
          _n(n),
          _p(p),
          _culture(culture),
          _zeroFrom(p.firstZero < p.decimalPos ? p.decimalPos - p.firstZero : 0),
          _zeroTo(p.afterLastZero > p.decimalPos ? p.decimalPos - p.afterLastZero : 0),
          _position(std::max(n.scale, p.decimalPos)),
          _extra(n.scale - p.decimalPos) {}

    void Write(std::string_view section, bool sign) {
        if (sign) _out += '-';
        for (std::size_t i = 0; i < section.size(); ++i) {
            const char c = section[i];
            if (_extra > 0 && (c == '#' || c == '0' || c == '.')) WriteExtraIntegerDigits();
            switch (c) {
                case '#':
                case '0': WritePlaceholder(); break;
                case '.': WriteDecimalPoint(); break;
                case ',': break;
                case '%': _out += '%'; break;
                case '\'':
                case '"': {
                    const std::size_t end = LiteralEnd(section, i);
                    _out.append(section.substr(i + 1, end - i - 1));
                    i = end;
                    break;
                }
                case '\\':
                    if (i + 1 < section.size()) _out += section[++i];
                    break;
                default: _out += c; break;
            }
        }
    }

private:
    char NextDigit() { return _next < _n.count ? _n.d[_next++] : '0'; }

    void WriteDigit(char d) {
        _out += d;
        if (_p.grouped && _position > 1 && (_position - 1) % 3 == 0) _out += _culture.numberGroupSeparator;
    }

    // More integer digits than placeholders: they all go before the first one.
    void WriteExtraIntegerDigits() {
        for (; _extra > 0; --_extra, --_position) WriteDigit(NextDigit());
    }

    // A '0' shows a digit (or a padding zero) at every position from the first '0' to the last;
    // a '#' shows only the number's own digits.
    void WritePlaceholder() {
        char d;
        if (_extra < 0) {
            ++_extra;
            d = _position <= _zeroFrom ? '0' : '\0';
        } else {
            d = _next < _n.count ? _n.d[_next++] : _position > _zeroTo ? '0' : '\0';
        }
        if (d != '\0') WriteDigit(d);
        --_position;
    }

    // Only when decimals follow: a '0' after the point, or digits left for its '#'s.
    void WriteDecimalPoint() {
        if (_position != 0 || _decimalWritten) return;
        if (_zeroTo < 0 || (_p.decimalPos < _p.digitCount && _next < _n.count)) {
            _out += _culture.numberDecimalSeparator;
            _decimalWritten = true;
        }
    }

    std::string& _out;
    const DecimalDigits& _n;
    const Placeholders& _p;
    const CultureInfo& _culture;
    const int _zeroFrom;  // integer positions at or below it show zeros
    const int _zeroTo;    // decimal positions above it show zeros
    int _position;        // of the next placeholder
    int _extra;           // > 0: integer digits beyond the placeholders; < 0: placeholders beyond the digits
    int _next = 0;        // the next digit of the number to write
    bool _decimalWritten = false;
};

}  // namespace

void AppendCustom(std::string& out, DecimalDigits n, std::string_view format, const CultureInfo& culture) {
    const Sections sections = SplitSections(format);
    int section = sections.Pick(n.count == 0 ? 2 : n.negative ? 1 : 0);
    Placeholders placeholders = ScanPlaceholders(sections.text[section]);
    if (n.count > 0) {
        n.scale += placeholders.scaleAdjust;
        n.Round(n.scale + placeholders.digitCount - placeholders.decimalPos);
        // What rounds to zero takes the zero section.
        if (n.count == 0 && sections.Pick(2) != section) {
            section = sections.Pick(2);
            placeholders = ScanPlaceholders(sections.text[section]);
        }
    }
    if (n.count == 0) {
        n.negative = false;
        n.scale = 0;
    }
    // The sign goes first only when the positive section serves a negative number.
    SectionWriter(out, n, placeholders, culture).Write(sections.text[section], n.negative && section == 0);
}

}  // namespace Eng::detail
