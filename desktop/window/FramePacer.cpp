/*
 * Paces the main loop by sleeping away unused frame time and returning the measured step.
 */
#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

namespace Desktop {

FramePacer::FramePacer(int framesPerSecond) : _frequency(SDL_GetPerformanceFrequency()) { SetCap(framesPerSecond); }

// A cap of zero or less counts as one frame per second, which avoids dividing by zero.
void FramePacer::SetCap(int framesPerSecond) { _frame = 1.0 / std::max(1, framesPerSecond); }

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / _frequency; }

double FramePacer::Clamp(double seconds) { return std::clamp(seconds, 0.0, kMaxDelta); }

double FramePacer::Next() {
    double now = Now();
    if (_last < 0.0) {
        _last = now;
        return _frame;
    }
    const double wait = _frame - (now - _last);
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        // Sleeping can overshoot, so the clock is read again and the real time is returned.
        now = Now();
    }
    const double elapsed = now - _last;
    _last = now;
    return Clamp(elapsed);
}

}  // namespace Desktop
