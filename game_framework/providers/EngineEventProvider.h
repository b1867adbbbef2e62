#pragma once

#include "game_framework/core/CoreBehaviour.h"

namespace OrvikCore::Game {

// The persistent host of the resumable routines of plain-object services. A routine started on it
// outlives scene loads unless its owner stops it.
class EngineEventProvider : public CoreBehaviour {};

}  // namespace OrvikCore::Game
