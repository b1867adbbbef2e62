#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace OrvikCore::Tools {

struct RandomUtils {
    // -1 or 1 with even odds.
    static int Sign() { return Eng::Random::Range(0.0f, 1.0f) > 0.5f ? -1 : 1; }

    // Three float draws in [min, max], made in the order x, y, z.
    static Eng::Vector3 RandomVector(float min, float max) {
        const float x = Eng::Random::Range(min, max);
        const float y = Eng::Random::Range(min, max);
        const float z = Eng::Random::Range(min, max);
        return {x, y, z};
    }
    // Random Euler angles.
    static Eng::Vector3 RandomVector() { return RandomVector(0.0f, 360.0f); }
};

}  // namespace OrvikCore::Tools
