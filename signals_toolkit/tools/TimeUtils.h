#pragma once

#include <string>

namespace OrvikCore::Tools {

struct TimeUtils {
    // asin(2t - 1) for t = pos's place between min and max, clamped to 0..1 (0 when min equals max):
    // from -pi/2 to pi/2 radians.
    static float GetInverseSmoothTime(float pos, float min, float max);
    // Whole minutes and seconds as "00:00": 95.7 gives 01:35, 3600 gives 60:00.
    static std::string NiceTime(float timer);
};

}  // namespace OrvikCore::Tools
