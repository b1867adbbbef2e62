#pragma once

#include "engine/di/Inject.h"
#include "game_framework/core/CoreBehaviour.h"

namespace OrvikCore::Game {

// A CoreBehaviour the container injects: fields in Inject (calling the base first), start-up
// wiring in Construct, which runs once after every field is set.
class InjCoreBehaviour : public CoreBehaviour, public Eng::Di::IInjectable {
protected:
    InjCoreBehaviour() = default;
};

}  // namespace OrvikCore::Game
