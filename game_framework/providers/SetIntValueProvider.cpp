/*
 * Registers the provider type and exposes its stored number, but not its getter, to field
 * visitors.
 */
#include "game_framework/providers/SetIntValueProvider.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SetIntValueProvider);

void SetIntValueProvider::Fields(Eng::FieldVisitor& v) {
    IntValueProvider::Fields(v);
    v.Field("_value", _value);
}

}  // namespace OrvikCore::Game
