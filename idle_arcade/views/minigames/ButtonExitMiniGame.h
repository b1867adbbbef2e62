#pragma once

#include "game_framework/views/ui/SingleButtonView.h"

namespace OrvikSDK::Modules::IdleArcade {

// The HUD button that leaves the running mini game; the mini game's controller listens to it.
class ButtonExitMiniGame : public OrvikCore::Game::SingleButtonView {};

}  // namespace OrvikSDK::Modules::IdleArcade
