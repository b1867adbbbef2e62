#pragma once

#include <cstdint>

namespace Eng {

class Engine;

namespace detail {
struct TimeState {
    double time = 0.0;           // game time, advanced by delta × time scale
    double deltaTime = 0.0;
    double smoothDeltaTime = 0.0;  // deltaTime through a low-pass filter, so one slow frame jolts nothing
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};
extern TimeState timeState;
}  // namespace detail

// The clocks of the running engine. All of them advance only through Engine::Step, so tests that
// step with fixed deltas are deterministic. Inside FixedUpdate, time and deltaTime report the fixed
// step's values.
class Time {
public:
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return S().inFixedTimeStep ? S().fixedTime : S().time; }
    static float deltaTime() {
        return S().inFixedTimeStep ? S().fixedDeltaTime : static_cast<float>(S().deltaTime);
    }
    // Frame time averaged over the last few frames.
    static float smoothDeltaTime() { return static_cast<float>(S().smoothDeltaTime); }
    static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
    static double unscaledTimeAsDouble() { return S().unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(S().unscaledDeltaTime); }
    static float fixedTime() { return static_cast<float>(S().fixedTime); }
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    // The real seconds one fixed step stands for: the step over the time scale (fixed steps do
    // not run at time scale 0, where the step itself is given).
    static float fixedUnscaledDeltaTime() {
        return S().timeScale > 0.0f ? S().fixedDeltaTime / S().timeScale : S().fixedDeltaTime;
    }
    // Takes effect from the next fixed step; at least kMinimumFixedDeltaTime, never negative.
    static void SetFixedDeltaTime(float seconds);
    static constexpr float kMinimumFixedDeltaTime = 0.0001f;
    static float timeScale() { return S().timeScale; }
    // Takes effect from the next frame. 0 stops game time, fixed steps and game-time waits.
    static void SetTimeScale(float scale);
    static int frameCount() { return static_cast<int>(S().frameCount); }
    static float realtimeSinceStartup() { return static_cast<float>(S().realtimeSinceStartup); }
    static double realtimeSinceStartupAsDouble() { return S().realtimeSinceStartup; }
    static bool inFixedTimeStep() { return S().inFixedTimeStep; }

private:
    static detail::TimeState& S() { return detail::timeState; }
};

}  // namespace Eng
