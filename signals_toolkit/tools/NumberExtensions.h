#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace OrvikCore::Tools {

// Small number chores with fixed rounding, range and tie rules. Nothing here allocates.
struct NumberExtensions {
    static constexpr bool ToBool(int value) { return value > 0; }
    static constexpr int ToInt(bool value) { return value ? 1 : 0; }

    // `length` takes no part; kept for its callers.
    static int FloorToInt(float t, int /*length*/) { return Eng::Mathf::FloorToInt(t); }

    // Wraps any integer into 0..length (negative ones too). A zero length gives 0.
    static int Repeat(int t, int length) {
        if (length == 0) return 0;
        const float quotient = std::floor(static_cast<float>(t) / static_cast<float>(length));
        // |quotient| <= 2^31, so the product stays well inside 64 bits.
        const std::int64_t wrapped =
            static_cast<std::int64_t>(t) - static_cast<std::int64_t>(length) * Eng::SaturateCast<std::int64_t>(quotient);
        if (wrapped < 0) return 0;
        if (wrapped > length) return length;
        return static_cast<int>(wrapped);
    }
    static int Repeat(int value, int length, int step) {
        return Repeat(Eng::SaturateCast<int>(std::floor(static_cast<float>(value) / static_cast<float>(step))), length);
    }

    // Grid rounding, midpoints to the even neighbour: 25 to the nearest 10 is 20, 35 is 40.
    static int RoundToNearest(int num, int nearest) { return RoundToNearestInt(static_cast<float>(num), nearest); }
    static int RoundToNearestInt(float num, int nearest) {
        const float nearestF = static_cast<float>(nearest);
        return Eng::SaturateCast<int>(Eng::RoundHalfToEven(num / nearestF) * nearestF);
    }
    static float RoundToNearest(float num, float nearest) { return Eng::RoundHalfToEven(num / nearest) * nearest; }
    static double RoundToNearest(double num, float nearest) {
        const double nearestD = nearest;
        return Eng::RoundHalfToEven(num / nearestD) * nearestD;
    }
    // Mixed arguments widen as they would in C#: an int next to a float makes it a float.
    static float RoundToNearest(float num, int nearest) { return RoundToNearest(num, static_cast<float>(nearest)); }
    static float RoundToNearest(int num, float nearest) { return RoundToNearest(static_cast<float>(num), nearest); }
    static double RoundToNearest(double num, int nearest) { return RoundToNearest(num, static_cast<float>(nearest)); }

    // 1 for zero and positive numbers, else -1.
    static constexpr float Sign(float num) { return num >= 0.0f ? 1.0f : -1.0f; }

    // Remaps num from the input range (x to y) to the output range (x to y), never leaving the
    // output range; an input range with equal ends gives the output's start.
    static float Remap(float num, float iMin, float iMax, Eng::Vector2 output) {
        return ClampedRemap(num, iMin, iMax, output.x, output.y);
    }
    static float Remap(float num, Eng::Vector2 input, float oMin, float oMax) {
        return ClampedRemap(num, input.x, input.y, oMin, oMax);
    }
    static float Remap(float num, Eng::Vector2 input, Eng::Vector2 output) {
        return ClampedRemap(num, input.x, input.y, output.x, output.y);
    }
    static float ClampedRemap(float value, float inMin, float inMax, float outMin, float outMax) {
        const float t = inMin == inMax ? 0.0f : Eng::Mathf::Clamp01((value - inMin) / (inMax - inMin));
        return outMin + (outMax - outMin) * t;
    }

    static constexpr float Abs(float num) { return num < 0.0f ? -num : num; }
    static constexpr float DistanceTo(float a, float b) { return Abs(a - b); }

    // The lower bound is tested first, so crossed bounds give min.
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : v > max ? max : v; }
    static constexpr int Clamp(int v, Eng::Vector2Int minMax) { return Clamp(v, minMax.x, minMax.y); }
    static constexpr float Clamp(float v, Eng::Vector2 minMax) {
        return v < minMax.x ? minMax.x : v > minMax.y ? minMax.y : v;
    }
    // No float form with scalar bounds: it would silently truncate through the int one.
    static float Clamp(float, float, float) = delete;

    // Bounds in either order, both included.
    static constexpr bool IsBetweenRange(float thisValue, float value1, float value2) {
        return value1 <= value2 ? value1 <= thisValue && thisValue <= value2 : value2 <= thisValue && thisValue <= value1;
    }
    static constexpr bool IsBetweenRange(int thisValue, int value1, int value2) {
        return value1 <= value2 ? value1 <= thisValue && thisValue <= value2 : value2 <= thisValue && thisValue <= value1;
    }

    // Integer draws, both ends included.
    static int RandomDelta(int thisValue, int delta) {
        return Inclusive(static_cast<std::int64_t>(thisValue) - delta, static_cast<std::int64_t>(thisValue) + delta);
    }
    static int RandomFrom(int thisValue, int from) { return Inclusive(from, thisValue); }
    static int RandomTo(int thisValue, int to) { return Inclusive(thisValue, to); }
    static int RandomFromZero(int thisValue) { return Inclusive(0, thisValue); }
    static int RandomFromNegative(int thisValue) { return Inclusive(-static_cast<std::int64_t>(thisValue), thisValue); }
    // Float draws, both ends possible.
    static float RandomFromZero(float thisValue) { return Eng::Random::Range(0.0f, thisValue); }
    static float RandomFromNegative(float thisValue) { return Eng::Random::Range(-thisValue, thisValue); }

    // Raises x to at least value. Mixed arguments compute in their common type (int and float
    // give float), as C# widens them.
    template <class X, class V>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<V>
    static constexpr std::common_type_t<X, V> MinClamp(X x, V value) {
        using T = std::common_type_t<X, V>;
        return static_cast<T>(x) < static_cast<T>(value) ? static_cast<T>(value) : static_cast<T>(x);
    }
    // Caps x at value.
    template <class X, class V>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<V>
    static constexpr std::common_type_t<X, V> MaxClamp(X x, V value) {
        using T = std::common_type_t<X, V>;
        return static_cast<T>(x) > static_cast<T>(value) ? static_cast<T>(value) : static_cast<T>(x);
    }

private:
    // The integer random with its excluded upper end moved one past max. Bounds are widened first
    // so that max + 1 and -min cannot overflow.
    static int Inclusive(std::int64_t min, std::int64_t max) {
        constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        const auto narrow = [&](std::int64_t v) { return static_cast<int>(v < lo ? lo : v > hi ? hi : v); };
        return Eng::Random::Range(narrow(min), narrow(max + 1));
    }
};

}  // namespace OrvikCore::Tools
