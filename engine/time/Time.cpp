/*
 * Holds the clock state behind Time's getters, restores its defaults on a process reset, and
 * checks new values for the fixed step and the time scale.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"

namespace Eng {

detail::TimeState detail::timeState;
ENG_REGISTER_PROCESS_RESET(Platform, [] { detail::timeState = detail::TimeState{}; });

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison refuses NaN as well; the step in force then stays.
    if (!(seconds >= 0.0f)) {
        Debug::LogError("Time.fixedDeltaTime must not be negative, got " + std::to_string(seconds));
        return;
    }
    // A zero step would never use up the accumulated time.
    S().fixedDeltaTime = std::max(seconds, kMinimumFixedDeltaTime);
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time.timeScale must not be negative, got " + std::to_string(scale));
        return;
    }
    S().timeScale = scale;
}

}  // namespace Eng
