/*
 * Maps progress to an eased value with one closed formula per curve; the bounce and elastic shapes
 * come from helpers that several curves share. Progress is clamped on entry but the result is not,
 * so callers must accept values below 0 or above 1 from Back and Elastic. The in-out curves join
 * two half-size pieces at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Eng {

namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness. As n is d squared, the first reaches 1 at t = 1/d. The others
// are shifted to their low points at 0.75, 0.9375 and 0.984375 and climb back to 1 at both edges,
// so the pieces meet without a jump.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Penner's elastic with amplitude 1 and the given period (of a unit duration).
double InElastic(double t, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    // A quarter period of phase puts the sine at its peak when t = 1, so the curve arrives at
    // exactly 1. At t = 0 a remainder of up to 2^-10 would be left, hence the early return.
    const double s = period / 4.0;
    t -= 1.0;
    return -(std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / period));
}

// The mirror image of InElastic: it equals 1 - InElastic(1 - t, period).
double OutElastic(double t, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / period) + 1.0;
}

}  // namespace

double Evaluate(Ease ease, double t) {
    if (!(t > 0.0)) t = 0.0;  // NaN too
    if (t > 1.0) t = 1.0;
    constexpr double c1 = kEaseBackOvershoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0);
        // The second half is the first one turned around the middle: 0.25 gives 0.125 and 0.75
        // gives 0.875.
        case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : 1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0) / 2.0;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart: return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
        case Ease::InQuint: return std::pow(t, 5.0);
        case Ease::OutQuint: return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint: return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
        // The power alone would give about 0.001 at t = 0, so the start is pinned to 0.
        case Ease::InExpo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t == 0.0 || t == 1.0) return t;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0)) + 1.0) / 2.0;
        case Ease::InElastic: return InElastic(t, 0.3);
        case Ease::OutElastic: return OutElastic(t, 0.3);
        case Ease::InOutElastic:
            // Penner's in-out form stretches the period by half.
            return t < 0.5 ? InElastic(2.0 * t, 0.45) / 2.0 : OutElastic(2.0 * t - 1.0, 0.45) / 2.0 + 0.5;
        // Dips to about -0.1 near t = 0.42 before it rises.
        case Ease::InBack: return (c1 + 1.0) * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (c1 + 1.0) * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger constant brings the dip back to
            // about 10 %.
            constexpr double c2 = c1 * 1.525;
            return t < 0.5 ? (2.0 * t) * (2.0 * t) * ((c2 + 1.0) * 2.0 * t - c2) / 2.0
                           : ((2.0 * t - 2.0) * (2.0 * t - 2.0) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
        }
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // A value outside the enumeration eases linearly.
    return t;
}

}  // namespace Eng
