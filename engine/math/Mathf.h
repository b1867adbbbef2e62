/*
 * Supplies the scalar float and integer maths that the vector, colour and rotation types build on.
 * SaturateCast and RoundHalfToEven are the base of the ToInt methods, which therefore give a
 * defined result for NaN and huge values. The angle helpers work in degrees and build on each
 * other: Repeat wraps, DeltaAngle picks the short way round, and LerpAngle and MoveTowardsAngle
 * step along it. Trigonometry takes and returns radians, so callers convert with Deg2Rad and
 * Rad2Deg. No state is kept; SmoothDamp's velocity lives with the caller.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Eng {

// Float-to-integer conversion that never invokes undefined behaviour: NaN gives 0, values beyond
// the integer's range saturate at its ends, everything else truncates toward zero.
template <class TInt, class TFloat>
constexpr TInt SaturateCast(TFloat value) {
    static_assert(std::is_integral_v<TInt> && std::is_floating_point_v<TFloat>);
    // NaN is the one value unequal to itself; it has to go first, as it would fail both range
    // checks below and reach the cast.
    if (value != value) return 0;
    // Both limits as exact powers of two, so the comparisons are exact in any float type.
    constexpr long double upper = static_cast<long double>(std::numeric_limits<TInt>::max()) + 1.0L;
    constexpr long double lower = static_cast<long double>(std::numeric_limits<TInt>::min());
    const long double v = value;
    // Uses >= because upper is one past the maximum: for a 32-bit int, 2147483648.0f gives
    // 2147483647.
    if (v >= upper) return std::numeric_limits<TInt>::max();
    if (v < lower) return std::numeric_limits<TInt>::min();
    return static_cast<TInt>(value);
}

// Round to the nearest integer, exact midpoints to the even neighbour. Written out rather than
// relying on the floating-point environment's rounding mode.
template <class T>
inline T RoundHalfToEven(T value) {
    static_assert(std::is_floating_point_v<T>);
    if (!std::isfinite(value)) return value;
    const T lower = std::floor(value);
    const T diff = value - lower;
    if (diff < T(0.5)) return lower;
    if (diff > T(0.5)) return lower + T(1);
    // An exact midpoint: 2.5 has lower 2, which is even and stays, while -2.5 has lower -3, whose
    // remainder is -1, so it becomes -2.
    return std::fmod(lower, T(2)) == T(0) ? lower : lower + T(1);
}

// Float maths helpers with the semantics game code expects of an engine's Mathf.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as engines traditionally define it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Midpoints go to the even neighbour: Round(2.5) is 2, Round(3.5) is 4.
    static float Round(float f) { return RoundHalfToEven(f); }
    // Floors before the cast, which alone would truncate toward zero: -1.5 gives -2, not -1.
    static int FloorToInt(float f) { return SaturateCast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return SaturateCast<int>(std::ceil(f)); }
    static int RoundToInt(float f) { return SaturateCast<int>(RoundHalfToEven(f)); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // A comparison with NaN is false, so b comes back: Min(NaN, 1) is 1 but Min(1, NaN) is NaN.
    // Max behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // NaN fails both tests and is returned unchanged. If min is above max, a value below min still
    // gives min.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 rather than a division by zero. The range may run downwards: from 20 to
    // 10, the value 15 gives 0.5.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Returns target itself once it is within reach, so repeated calls settle exactly. A negative
    // maxDelta moves away from target.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Wraps t into [0, length]. A zero length gives 0 instead of NaN.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        // floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
        // catches rounding that lands just outside the range; length is expected to be positive.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Folds a sawtooth of twice the length into a triangle wave: PingPong(5, 3) wraps 5 within 6,
    // then gives 3 - |5 - 3| = 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    // Shortest difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Aims at current + delta rather than target, so the step takes the short way: from 350
        // towards 10 by at most 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Eases with 3t² - 2t³, which is flat at both ends: from 0 to 10 at t = 0.25 the weight is
    // 0.15625, giving 1.5625.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target; never overshoots it.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // Equal within a relative tolerance of 1e-6, or a few Epsilons near zero.
    static bool Approximately(float a, float b) {
        // The comparison is strict, so without the Epsilon floor two zeros would not count as
        // equal.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only for a
    // single bit: 8 & 7 is 0, 6 & 5 is 4.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    // Shared by the list forms of Min and Max; an empty list gives 0.
    template <class T>
    static constexpr T Extreme(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T(0);
        T best = *values.begin();
        for (T v : values) {
            if (smallest ? v < best : v > best) best = v;
        }
        return best;
    }
};

// currentVelocity is both read and written, so the caller must keep one variable per smoothed
// value and pass it back on each call.
inline float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime) {
    // The lower limit keeps omega finite, and keeps an infinite maxSpeed times smoothTime from
    // becoming NaN.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Pulls the goal nearer to cap the speed: from 0 to 100 with maxSpeed 10 and smoothTime 0.5,
    // the change is limited to 5 and the goal becomes 5. The true goal stays in originalTo for the
    // check below.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Equal answers mean the step reached or passed the goal: rising from 0 to 10 with an output
    // of 10.2 is set to 10, and the velocity is cleared so the next call doesn't carry on past it.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace Eng
