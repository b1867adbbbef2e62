/*
 * Registers the two concrete gizmo marker types with the type registry.
 */
#include "game_framework/behaviours/GizmoPainter.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BoxColliderGizmoPainter);
ENG_REGISTER_TYPE(SphereGizmoPainter);

}  // namespace OrvikCore::Game
