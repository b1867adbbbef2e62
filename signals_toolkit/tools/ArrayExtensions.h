#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace OrvikCore::Tools {

// List and sequence shortcuts. A "list" is any random-access container (std::vector, std::array,
// a span); the empty value of an element type is its value-initialised T (null for pointers and
// handles, the zero vector for vectors).
struct ArrayExtensions {
    // Calls action(item, index) for every element, first to last with the count read again before
    // each step, or with `reverse` from the last index (count taken once) down to 0.
    template <class List, class Action>
    static void ForEach(List& list, Action&& action, bool reverse = false) {
        if (reverse) {
            const size_t count = std::size(list);
            for (size_t i = count; i-- > 0;) action(At(list, i), static_cast<int>(i));
        } else {
            for (size_t i = 0; i < std::size(list); ++i) action(list[i], static_cast<int>(i));
        }
    }

    // The element with the greatest selector value among those isValid accepts; the first of equal
    // ones wins; the empty value when none qualifies.
    template <class Sequence, class Selector, class IsValid>
    static auto MaxItem(const Sequence& sequence, Selector&& selector, IsValid&& isValid) {
        return Best(sequence, selector, isValid, true);
    }
    template <class Sequence, class Selector>
    static auto MaxItem(const Sequence& sequence, Selector&& selector) {
        return Best(sequence, selector, AcceptAll{}, true);
    }
    template <class Sequence, class Selector, class IsValid>
    static auto MinItem(const Sequence& sequence, Selector&& selector, IsValid&& isValid) {
        return Best(sequence, selector, isValid, false);
    }
    template <class Sequence, class Selector>
    static auto MinItem(const Sequence& sequence, Selector&& selector) {
        return Best(sequence, selector, AcceptAll{}, false);
    }

    // The element at index round-half-even(count / 2): counts 1..7 give 0, 1, 2, 2, 2, 3, 4.
    template <class List>
    static auto Middle(const List& list) {
        using T = Element<List>;
        if (std::size(list) == 0) return T{};
        const double half = static_cast<double>(std::size(list)) * 0.5;
        return T(list[static_cast<size_t>(Eng::RoundHalfToEven(half))]);
    }

    // A uniformly drawn element; the empty value for an empty list (no draw then).
    template <class List>
    static auto Random(const List& list) {
        using T = Element<List>;
        if (std::size(list) == 0) return T{};
        return T(list[static_cast<size_t>(Eng::Random::Range(0, Count(list)))]);
    }
    // A uniformly drawn element among those passing the filter; the empty value when none does.
    template <class List, class Filter>
    static auto Random(const List& list, Filter&& filter) {
        using T = Element<List>;
        if (std::size(list) == 0) return T{};
        std::vector<size_t> passing;
        for (size_t i = 0; i < std::size(list); ++i) {
            if (filter(list[i])) passing.push_back(i);
        }
        if (passing.empty()) return T{};
        return T(list[passing[static_cast<size_t>(Eng::Random::Range(0, static_cast<int>(passing.size())))]]);
    }

    template <class List>
    static int RandomIndex(const List& list) {
        return std::size(list) == 0 ? 0 : Eng::Random::Range(0, Count(list));
    }

    // Tests the elements from the last to the first and removes those for which condition holds;
    // the rest keep their order. In place, one pass.
    template <class T, class Alloc, class Condition>
    static void RemoveBy(std::vector<T, Alloc>& list, Condition&& condition) {
        size_t write = list.size();
        for (size_t i = list.size(); i-- > 0;) {
            if (condition(list[i])) continue;
            if (--write != i) list[write] = std::move(list[i]);
        }
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(write));
    }

    template <class T, class Alloc>
    static std::vector<T, Alloc> ReverseNew(const std::vector<T, Alloc>& list) {
        return std::vector<T, Alloc>(list.rbegin(), list.rend());
    }

    // Clears target, appends source in order and returns target.
    template <class Source, class T, class Alloc>
    static std::vector<T, Alloc>& ToList(const Source& source, std::vector<T, Alloc>& target) {
        target.clear();
        for (const auto& item : source) target.push_back(item);
        return target;
    }

private:
    template <class List>
    using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

    struct AcceptAll {
        template <class T>
        bool operator()(const T&) const {
            return true;
        }
    };

    template <class List>
    static int Count(const List& list) {
        return static_cast<int>(std::min(std::size(list), static_cast<size_t>(std::numeric_limits<int>::max())));
    }

    // Bounds-checked where the container offers it: removing during a reverse walk must not read past the end.
    template <class List>
    static decltype(auto) At(List& list, size_t i) {
        if constexpr (requires { list.at(i); }) {
            return list.at(i);
        } else {
            return list[i];
        }
    }

    template <class Sequence, class Selector, class IsValid>
    static auto Best(const Sequence& sequence, Selector&& selector, IsValid&& isValid, bool greatest) {
        using T = Element<Sequence>;
        float best = greatest ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        const T* found = nullptr;
        for (const auto& item : sequence) {
            if (!isValid(item)) continue;
            const float value = static_cast<float>(selector(item));
            if (greatest ? value > best : value < best) {
                best = value;
                found = &item;
            }
        }
        return found ? T(*found) : T{};
    }
};

}  // namespace OrvikCore::Tools
