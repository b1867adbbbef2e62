#pragma once

#include <cstdint>
#include <string>

#include "engine/services/DateTime.h"

namespace OrvikCore::Tools {

struct TimeUtils {
    // asin(2t - 1) for t = pos's place between min and max, clamped to 0..1 (0 when min equals max):
    // from -pi/2 to pi/2 radians.
    static float GetInverseSmoothTime(float pos, float min, float max);
    // Whole minutes and seconds as "00:00": 95.7 gives 01:35, 3600 gives 60:00.
    static std::string NiceTime(float timer);
    // Whole seconds from 1970-01-01 00:00:00 to the date-time, truncated toward zero. The
    // date-time is taken as it is, with no time-zone conversion.
    static std::int64_t TotalSeconds(const Eng::DateTime& dateTime);
};

}  // namespace OrvikCore::Tools
