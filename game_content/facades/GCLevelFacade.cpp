/*
 * Registers GCLevelFacade with the type registry; its behaviour comes from the framework's base.
 */
#include "game_content/facades/GCLevelFacade.h"

#include "engine/data/TypeRegistry.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GCLevelFacade);

}  // namespace GameCore::GameScene
