/*
 * Holds three independent time helpers: the inverse of the sine ease (sin x + 1) / 2, a
 * minute-and-second clock text, and a count of seconds since 1970.
 */
#include "signals_toolkit/tools/TimeUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace OrvikCore::Tools {

float TimeUtils::GetInverseSmoothTime(float pos, float min, float max) {
    // Equal bounds are caught first, since they would divide by zero.
    const float t = min == max ? 0.0f : Eng::Mathf::Clamp01((pos - min) / (max - min));
    return std::asin(2.0f * t - 1.0f);
}

std::string TimeUtils::NiceTime(float timer) {
    const int minutes = Eng::SaturateCast<int>(std::floor(timer / 60.0f));
    // Flooring the minutes leaves a non-negative remainder: -5 gives minutes -1 and seconds 55.
    const int seconds = Eng::SaturateCast<int>(std::floor(timer - static_cast<float>(minutes) * 60.0f));
    return Eng::Format("{0:00}:{1:00}", minutes, seconds);
}

std::int64_t TimeUtils::TotalSeconds(const Eng::DateTime& dateTime) {
    static const std::int64_t epoch = Eng::DateTime(1970, 1, 1).Ticks();
    return (dateTime.Ticks() - epoch) / Eng::DateTime::kTicksPerSecond;
}

}  // namespace OrvikCore::Tools
