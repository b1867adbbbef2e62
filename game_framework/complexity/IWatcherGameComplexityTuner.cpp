/*
 * Registers the two touch marker components with the engine's type registry.
 */
#include "game_framework/complexity/IWatcherGameComplexityTuner.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CanBeTouchedGCT);
ENG_REGISTER_TYPE(ShouldNotBeTouchedGCT);

}  // namespace OrvikCore::Game
