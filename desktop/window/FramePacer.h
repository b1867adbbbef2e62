#pragma once

#include <cstdint>

namespace Desktop {

// Measures real frame time and keeps frames from running faster than a cap (the display's refresh
// rate: vsync already holds to it where it works, and the cap stands in where it does not). The
// time handed to the engine is clamped, as engines do after a stall, so that a dragged window or a
// breakpoint does not fire a burst of fixed steps.
class FramePacer {
public:
    static constexpr double kMaxDelta = 0.1;

    explicit FramePacer(int framesPerSecond);
    void SetCap(int framesPerSecond);
    // Waits out what is left of the frame under the cap, then gives the seconds since the last
    // call, clamped (the first call gives one frame at the cap).
    double Next();
    static double Clamp(double seconds);

private:
    double Now() const;
    double _frame;
    double _last = -1.0;
    std::uint64_t _frequency;
};

}  // namespace Desktop
