#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Eng {

// The one shared, seedable random source of the game (xorshift128). Main thread only.
// Float ranges include both ends; integer ranges exclude the upper end.
// A process starts, and every process reset returns, at kDefaultSeed: a headless run with the same
// seed and input draws the same numbers.
class Random {
public:
    static constexpr int kDefaultSeed = 5489;

    // The whole generator state, to save and restore a sequence.
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& state);
    // Back to kDefaultSeed (part of the process reset).
    static void Reset();

    // Float in [0, 1], both ends possible.
    static float value();
    // Float in [min, max], both ends possible (the ends may be given in either order).
    static float Range(float min, float max);
    // Integer in [min, max); min itself when the two are equal; (max, min] when max < min.
    static int Range(int min, int max);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();

private:
    static uint32_t Next();
};

}  // namespace Eng
