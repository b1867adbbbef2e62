/*
 * Registers the box component and hands its centre and size to visitors, after the base fields.
 */
#include "game_framework/arrangers/BoundsMB.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BoundsMB);

void BoundsMB::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
}

}  // namespace OrvikCore::Game
