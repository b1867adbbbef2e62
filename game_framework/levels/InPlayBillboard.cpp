/*
 * Registers InPlayBillboard alone; InPlaySpot, with its protected constructor, is not registered
 * here.
 */
#include "game_framework/levels/InPlayBillboard.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(InPlayBillboard);

}  // namespace OrvikCore::Game
