#pragma once

#include <memory>

#include "game_framework/controllers/CoreController.h"

namespace OrvikCore::Game {

class FlyingBunchIconsAnimationModel;

// Plays a bunch of icons on game time: each bursts a random distance in a random direction
// (0.2 s, 0.005 s after the one before); once the last burst is over, each flies to the end point
// for a random time (0.01 s after the one before), is reported and destroyed. The last icon's
// arrival also reports the end, while icons that drew a longer flight may still be on their way.
class FlyingBunchIconsAnimationController : public CoreController {
public:
    static constexpr float kBurstDuration = 0.2f;
    static constexpr float kBurstStagger = 0.005f;
    static constexpr float kFlightStagger = 0.01f;

    // The model lives on in the tweens until its last icon has arrived.
    void Animate(const std::shared_ptr<FlyingBunchIconsAnimationModel>& model);

private:
    static void Fly(const std::shared_ptr<FlyingBunchIconsAnimationModel>& model);
};

}  // namespace OrvikCore::Game
