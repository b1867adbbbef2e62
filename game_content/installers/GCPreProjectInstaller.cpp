/*
 * Registers GCPreProjectInstaller with the type registry; its one method sits inline in the
 * header.
 */
#include "game_content/installers/GCPreProjectInstaller.h"

#include "engine/data/TypeRegistry.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GCPreProjectInstaller);

}  // namespace GameCore::GameScene
