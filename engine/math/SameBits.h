#pragma once

#include <cstring>
#include <type_traits>

namespace Eng {

// Whether two values hold the very same bits: exact where the vectors' own == allows a small
// difference, and a value compared with itself is the same even when it holds a NaN. For the
// "did this change?" checks that let frames skip work; types with padding do not belong here.
template <class T>
    requires std::is_trivially_copyable_v<T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Eng
