#include "engine/text/DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Eng::detail {

namespace {

// An unsigned integer wide enough for every double written as an integer times a power of ten:
// a 53-bit mantissa times 2^971 (the largest values) or times 5^1074 (the smallest, 2,547 bits).
// Least significant 32-bit limb first.
class WideUnsigned {
public:
    explicit WideUnsigned(std::uint64_t value) {
        for (; value != 0; value >>= 32) _limbs[_size++] = static_cast<std::uint32_t>(value);
    }

    bool IsZero() const { return _size == 0; }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < _size; ++i) {
            const std::uint64_t product = std::uint64_t{_limbs[i]} * factor + carry;
            _limbs[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) _limbs[_size++] = static_cast<std::uint32_t>(carry);
    }

    void ShiftLeft(int bits) {
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < _size; ++i) {
                const std::uint64_t shifted = (std::uint64_t{_limbs[i]} << part) | carry;
                _limbs[i] = static_cast<std::uint32_t>(shifted);
                carry = static_cast<std::uint32_t>(shifted >> 32);
            }
            if (carry != 0) _limbs[_size++] = carry;
        }
        const int whole = bits / 32;
        if (whole != 0 && _size != 0) {
            std::memmove(_limbs + whole, _limbs, sizeof(std::uint32_t) * static_cast<std::size_t>(_size));
            std::memset(_limbs, 0, sizeof(std::uint32_t) * static_cast<std::size_t>(whole));
            _size += whole;
        }
    }

    // Divides in place and returns the remainder.
    std::uint32_t Divide(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (int i = _size - 1; i >= 0; --i) {
            const std::uint64_t current = (rest << 32) | _limbs[i];
            _limbs[i] = static_cast<std::uint32_t>(current / divisor);
            rest = current % divisor;
        }
        while (_size > 0 && _limbs[_size - 1] == 0) --_size;
        return static_cast<std::uint32_t>(rest);
    }

private:
    std::uint32_t _limbs[82] = {};
    int _size = 0;
};

constexpr std::uint32_t kGroup = 1000000000;  // nine decimal digits
constexpr std::uint32_t kFivePower13 = 1220703125;

// The leading significant digits of a positive finite double, exactly: truncated, never rounded,
// so that they can be rounded half away from zero (printf rounds exact ties to even). Writes up
// to `count` of them and returns how many it wrote, fewer when the value has fewer.
int ExactDigits(double value, char* out, int count, int& scale) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // value = mantissa x 2^exponent. With a negative exponent it is mantissa x 5^-exponent over
    // 10^-exponent: that many fraction digits. An odd mantissa keeps the number of fives low.
    while (exponent < 0 && (mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    WideUnsigned number(mantissa);
    int fractionDigits = 0;
    if (exponent >= 0) {
        number.ShiftLeft(exponent);
    } else {
        fractionDigits = -exponent;
        int fives = fractionDigits;
        for (; fives >= 13; fives -= 13) number.Multiply(kFivePower13);
        std::uint32_t rest = 1;
        for (; fives > 0; --fives) rest *= 5;
        number.Multiply(rest);
    }

    // The integer's digits in groups of nine, least significant group first.
    std::uint32_t groups[90];
    int groupCount = 0;
    while (!number.IsZero()) groups[groupCount++] = number.Divide(kGroup);

    char top[10];
    int topLength = 0;
    for (std::uint32_t g = groups[groupCount - 1]; g != 0; g /= 10) top[topLength++] = static_cast<char>('0' + g % 10);
    scale = topLength + 9 * (groupCount - 1) - fractionDigits;

    int written = 0;
    for (int i = topLength - 1; i >= 0 && written < count; --i) out[written++] = top[i];
    for (int group = groupCount - 2; group >= 0 && written < count; --group) {
        char nine[9];
        std::uint32_t g = groups[group];
        for (int k = 8; k >= 0; --k, g /= 10) nine[k] = static_cast<char>('0' + g % 10);
        for (int k = 0; k < 9 && written < count; ++k) out[written++] = nine[k];
    }
    return written;
}

void DropTrailingZeros(DecimalDigits& n) {
    while (n.count > 0 && n.d[n.count - 1] == '0') --n.count;
}

}  // namespace

DecimalDigits DecimalDigits::Of(double value, int precision) {
    DecimalDigits n;
    n.negative = std::signbit(value);
    if (value == 0.0) return n;
    n.count = ExactDigits(std::fabs(value), n.d, precision + 1, n.scale);
    n.Round(precision);
    return n;
}

DecimalDigits DecimalDigits::Of(std::uint64_t magnitude, bool negative) {
    DecimalDigits n;
    n.negative = negative;
    if (magnitude == 0) return n;
    char buffer[24];
    const int length = std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(magnitude));
    n.scale = length;
    for (int i = 0; i < length; ++i) n.d[n.count++] = buffer[i];
    DropTrailingZeros(n);
    return n;
}

void DecimalDigits::Round(int pos) {
    int i = 0;
    while (i < pos && i < count) ++i;
    if (i == pos && At(i) >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            ++d[i - 1];
        } else {
            ++scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    if (i == 0) {
        scale = 0;
        negative = false;
    }
    count = i;
}

double DecimalDigits::Value() const {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s0.%.*se%d", negative ? "-" : "", count, d, scale);
    return std::strtod(buffer, nullptr);
}

}  // namespace Eng::detail
