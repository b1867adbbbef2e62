#pragma once

#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// Base of the scene's facade; nothing in the framework looks it up.
class OCSceneFacade : public Eng::Behaviour {
protected:
    OCSceneFacade() = default;
};

}  // namespace OrvikCore::Game
