/*
 * Reads the system clock and converts it to local time.
 */
#include "engine/services/Clock.h"

namespace Eng {

DateTime SystemClock::Now() const { return DateTime::FromSystemTime(std::chrono::system_clock::now()); }

}  // namespace Eng
