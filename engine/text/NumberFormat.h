#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"

namespace Eng {

// A format string that the formatter cannot interpret (a programming error).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Number texts as C# writes them, culture-invariant unless a culture is given.
// Standard formats: G[n], F[n], N[n], E[n], P[n], R, and for integers D[n] and X[n] (X of a
// negative value: pass the unsigned value of the caller's width).
// Anything else is a custom format ("0.0", "00.00", "#,##0", "0.#;(0.#)", "0%").
// An empty format is "G": up to 7 significant digits for a float, 15 for a double, all for an integer,
// with an "E+XX" exponent for very large or small values (1E+15, 1.5E-05).
// Rounding to the shown digits goes half away from zero, applied to the value's 7 (float) or 15
// (double) significant digits, so 2.5 shows as 3 with "0" and 1.005 as 1.01 with "0.00".
void AppendNumber(std::string& out, double value, std::string_view format = {},
                  const CultureInfo& culture = CultureInfo::InvariantCulture());
void AppendNumber(std::string& out, float value, std::string_view format = {},
                  const CultureInfo& culture = CultureInfo::InvariantCulture());
void AppendNumber(std::string& out, std::int64_t value, std::string_view format = {},
                  const CultureInfo& culture = CultureInfo::InvariantCulture());
void AppendNumber(std::string& out, std::uint64_t value, std::string_view format = {},
                  const CultureInfo& culture = CultureInfo::InvariantCulture());

}  // namespace Eng
