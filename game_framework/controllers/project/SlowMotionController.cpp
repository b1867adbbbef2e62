/*
 * Sets the time scale at once or through a real-time tween, with the physics step in proportion.
 * Tweens share this controller as id, so a new one replaces the last; the immediate form cancels
 * none.
 */
#include "game_framework/controllers/project/SlowMotionController.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

namespace {
constexpr float kNormalFixedStep = 0.02f;
}

SlowMotionController::~SlowMotionController() { Eng::Tweens::Kill(this); }

void SlowMotionController::ScaleTo(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    Eng::Time::SetTimeScale(value);
    // At scale 0.5 the step is 0.01 s, which keeps physics steps 0.02 real seconds apart.
    Eng::Time::SetFixedDeltaTime(value * kNormalFixedStep);
}

void SlowMotionController::ScaleTo(float value, float duration) {
    Eng::Tweens::Kill(this);
    value = std::clamp(value, 0.0f, 1.0f);
    Eng::Tweens::Float(Eng::Time::timeScale(), value, duration, [this](float scale) { ScaleTo(scale); })
        .SetEase(Eng::Ease::Linear)
        .SetUpdate(true)
        .SetId(this);
}

void SlowMotionController::ScaleTo(float value, float duration, float returnToNormalDelay) {
    // Must come first, since it kills everything under this id. With duration 1 and delay 2, the
    // return starts at 3 s.
    ScaleTo(value, duration);
    // Carries the same id, so a later tweened ScaleTo cancels the return.
    Eng::Tweens::DelayedCall(duration + returnToNormalDelay, [this, duration] { ScaleTo(1.0f, duration); }, true)
        .SetId(this);
}

}  // namespace OrvikCore::Game
