/*
 * Registers DoubleButtons as a type and exposes its two button references as named fields.
 */
#include "game_framework/cheats/DoubleButtons.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DoubleButtons);

void DoubleButtons::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_btnLeft", _btnLeft);
    v.Field("_btnRight", _btnRight);
}

}  // namespace OrvikCore::Game
