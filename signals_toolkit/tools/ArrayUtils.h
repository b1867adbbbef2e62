#pragma once

#include <vector>

namespace OrvikCore::Tools {

struct ArrayUtils {
    // x's elements followed by y's, in a new array; x and y stay as they are.
    template <class T, class Alloc>
    static std::vector<T, Alloc> Concat(const std::vector<T, Alloc>& x, const std::vector<T, Alloc>& y) {
        if (y.empty()) return x;
        std::vector<T, Alloc> joined;
        joined.reserve(x.size() + y.size());
        joined.insert(joined.end(), x.begin(), x.end());
        joined.insert(joined.end(), y.begin(), y.end());
        return joined;
    }

    // The same list with exactly newCount elements: cut from the end or filled with empty values;
    // cleared for a count of zero or less.
    template <class T, class Alloc>
    static std::vector<T, Alloc>& Resize(std::vector<T, Alloc>& list, int newCount) {
        if (newCount <= 0) {
            list.clear();
        } else if (list.size() != static_cast<size_t>(newCount)) {
            list.resize(static_cast<size_t>(newCount));
        }
        return list;
    }
};

}  // namespace OrvikCore::Tools
