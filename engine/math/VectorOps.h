/*
 * Moves a vector towards a target, by a fixed step or by a damped spring whose velocity the caller
 * keeps between calls. V supplies the operators, sqrMagnitude, Dot and ClampMagnitude, each needed
 * only by the templates actually instantiated.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace Eng::Detail {

// Operations whose logic is the same for every float vector type V.

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // The zero test keeps the division below from a zero length, even when a negative step moves
    // away from the target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

// Critically damped spring; stops at the target instead of passing it.
template <class V>
V SmoothDamp(const V& current, const V& target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    const V clampedTarget = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    V output = clampedTarget + (change + temp) * exp;
    // Positive once output lies beyond the real target, seen from current.
    if (V::Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = V();
    }
    return output;
}

}  // namespace Eng::Detail
