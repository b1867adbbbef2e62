#pragma once

#include <cstdint>

namespace Eng::detail {

// A number as significant decimal digits, the form every number text is written from:
// value = 0.d1d2d3... x 10^scale, without trailing zeros. Zero has no digits.
struct DecimalDigits {
    char d[24] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;

    // The value's first `precision` (at most 17) significant digits, rounded half away from zero
    // from its exact decimal expansion.
    static DecimalDigits Of(double value, int precision);
    static DecimalDigits Of(std::uint64_t magnitude, bool negative);

    char At(int i) const { return i < count ? d[i] : '\0'; }
    // Keeps the first `pos` digits, rounding half away from zero. A result of zero loses its sign.
    void Round(int pos);
    // The nearest double to the digits.
    double Value() const;
};

}  // namespace Eng::detail
