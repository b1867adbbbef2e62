#pragma once

#include "game_framework/controllers/CoreController.h"

namespace OrvikCore::Game {

// Base of the commands that run an ad in a particular way.
class AdRunCommand : public CoreController {
protected:
    AdRunCommand() = default;
};

}  // namespace OrvikCore::Game
