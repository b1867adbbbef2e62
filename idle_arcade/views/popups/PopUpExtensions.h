#pragma once

#include "engine/tween/Tween.h"

namespace OrvikCore::Game {
class PopUpView;
}

namespace OrvikSDK::Modules::IdleArcade {

// The module's appear and disappear of any pop-up, timed by IdleArcadeSettings. Every tween
// carries the pop-up as its id, so the next animation of the pop-up ends the running one.
class PopUpExtensions {
public:
    // Kills the pop-up's tweens, activates it and scales it to 1.
    static Eng::Sequence AppearAnimation(OrvikCore::Game::PopUpView* popUp, Eng::Sequence seq = {});
    // Kills the pop-up's tweens and scales it to 0.
    static Eng::Sequence DisappearAnimation(OrvikCore::Game::PopUpView* popUp, Eng::Sequence seq = {});
};

}  // namespace OrvikSDK::Modules::IdleArcade
