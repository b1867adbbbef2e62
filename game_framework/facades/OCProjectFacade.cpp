/*
 * Registers the project's marker component with the engine's type registry.
 */
#include "game_framework/facades/OCProjectFacade.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(OCProjectFacade);

}  // namespace OrvikCore::Game
