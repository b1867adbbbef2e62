/*
 * Registers the exit button's type with the engine; the class adds nothing to its SingleButtonView
 * base.
 */
#include "idle_arcade/views/minigames/ButtonExitMiniGame.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ButtonExitMiniGame);

}  // namespace OrvikSDK::Modules::IdleArcade
