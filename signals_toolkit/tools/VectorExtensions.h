#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Tools {

// Component-wise vector edits and tests. Every operation returns a new value; none allocates.
struct VectorExtensions {
    static constexpr Eng::Vector2 SetX(Eng::Vector2 v, float x) { return {x, v.y}; }
    static constexpr Eng::Vector2 SetY(Eng::Vector2 v, float y) { return {v.x, y}; }
    static constexpr Eng::Vector3 SetX(Eng::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr Eng::Vector3 SetY(Eng::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr Eng::Vector3 SetZ(Eng::Vector3 v, float z) { return {v.x, v.y, z}; }
    static constexpr Eng::Vector2 AddX(Eng::Vector2 v, float x) { return {v.x + x, v.y}; }
    static constexpr Eng::Vector2 AddY(Eng::Vector2 v, float y) { return {v.x, v.y + y}; }
    static constexpr Eng::Vector3 AddX(Eng::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static constexpr Eng::Vector3 AddY(Eng::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static constexpr Eng::Vector3 AddZ(Eng::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }

    // A float in [v.x, v.y], both ends possible.
    static float RandomXY(Eng::Vector2 v) { return Eng::Random::Range(v.x, v.y); }
    // An integer in [v.x, v.y), the upper end excluded; equal ends give v.x.
    static int RandomXY(Eng::Vector2Int v) { return Eng::Random::Range(v.x, v.y); }

    static constexpr float LerpXY(Eng::Vector2 v, float t) { return v.x + (v.y - v.x) * Eng::Mathf::Clamp01(t); }
    // Clamped remap of value from v to oMin..oMax, and from iMin..iMax to v.
    static float RemapInXY(Eng::Vector2 v, float oMin, float oMax, float value) {
        return NumberExtensions::ClampedRemap(value, v.x, v.y, oMin, oMax);
    }
    static float RemapOutXY(Eng::Vector2 v, float iMin, float iMax, float value) {
        return NumberExtensions::ClampedRemap(value, iMin, iMax, v.x, v.y);
    }

    static constexpr Eng::Vector2 Abs(Eng::Vector2 v) { return {Eng::Mathf::Abs(v.x), Eng::Mathf::Abs(v.y)}; }
    static constexpr Eng::Vector3 Abs(Eng::Vector3 v) {
        return {Eng::Mathf::Abs(v.x), Eng::Mathf::Abs(v.y), Eng::Mathf::Abs(v.z)};
    }

    // Folds an angle for display or comparison: above 360 it is first taken modulo 360, then above
    // 180 it has 360 taken off; values at or below 180 (any negative one too) stay as they are.
    static float Fast(float v) {
        if (v > 360.0f) v = std::fmod(v, 360.0f);
        if (v > 180.0f) v -= 360.0f;
        return v;
    }
    static Eng::Vector2 Fast(Eng::Vector2 v) { return {Fast(v.x), Fast(v.y)}; }
    static Eng::Vector3 Fast(Eng::Vector3 v) { return {Fast(v.x), Fast(v.y), Fast(v.z)}; }

    static constexpr bool AnyLessThan(Eng::Vector3 v, float value) { return v.x < value || v.y < value || v.z < value; }
    static constexpr bool AnyGreaterThan(Eng::Vector3 v, float value) {
        return v.x > value || v.y > value || v.z > value;
    }
    static constexpr bool AnyXZGreaterThan(Eng::Vector3 v, float value) { return v.x > value || v.z > value; }
    static constexpr bool AllLessThan(Eng::Vector3 v, float value) { return v.x < value && v.y < value && v.z < value; }
    static constexpr bool AllGreaterThan(Eng::Vector3 v, float value) {
        return v.x > value && v.y > value && v.z > value;
    }

    // The smallest and the biggest component, ties included.
    static constexpr float Smallest(Eng::Vector3 v) { return Eng::Mathf::Min(Eng::Mathf::Min(v.x, v.y), v.z); }
    static constexpr float Biggest(Eng::Vector3 v) { return Eng::Mathf::Max(Eng::Mathf::Max(v.x, v.y), v.z); }

    static constexpr Eng::Vector3 MultiplyXYZ(Eng::Vector3 v, Eng::Vector3 value) { return Eng::Vector3::Scale(v, value); }
    static constexpr Eng::Vector3 MultiplyXYZ(Eng::Vector3 v, float x, float y, float z) {
        return {v.x * x, v.y * y, v.z * z};
    }
};

}  // namespace OrvikCore::Tools
