/*
 * Writes the configured world angles on every update, overriding turns made by a parent or other
 * code in between.
 */
#include "game_framework/behaviours/KeepRotation.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(KeepRotation);

void KeepRotation::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_angles", _angles);
}

void KeepRotation::UpdateSelf(float) { transform()->SetEulerAngles(_angles); }

}  // namespace OrvikCore::Game
