#pragma once

#include "game_framework/controllers/CoreController.h"

namespace OrvikCore::Game {

// Sets or tweens the time scale for slow-motion effects; the physics step follows the scale.
// Pause and slow motion both write the time scale: the last writer wins.
class SlowMotionController : public CoreController {
public:
    ~SlowMotionController() override;

    // Clamped to 0..1; the physics step becomes value × 0.02 s.
    void ScaleTo(float value);
    // Linearly over `duration` seconds of real time.
    void ScaleTo(float value, float duration);
    // Then back to normal, `returnToNormalDelay` real seconds after the first tween ends.
    void ScaleTo(float value, float duration, float returnToNormalDelay);
};

}  // namespace OrvikCore::Game
