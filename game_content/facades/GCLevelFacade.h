#pragma once

#include "game_framework/facades/OCLevelFacade.h"

namespace GameCore::GameScene {

// The level facade of the game's level templates.
class GCLevelFacade : public OrvikCore::Game::OCLevelFacade {};

}  // namespace GameCore::GameScene
