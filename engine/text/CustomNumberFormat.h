#pragma once

#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"
#include "engine/text/DecimalDigits.h"

namespace Eng::detail {

// A custom numeric format such as "#,##0.00" or "0.#;(0.#);zero", applied the way C# applies it:
// the section for the number's sign, rounded to the section's placeholders, digits written into
// them with group separators, literals copied.
void AppendCustom(std::string& out, DecimalDigits n, std::string_view format, const CultureInfo& culture);

}  // namespace Eng::detail
