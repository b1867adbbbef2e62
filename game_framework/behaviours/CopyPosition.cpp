#include "game_framework/behaviours/CopyPosition.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CopyPosition);

void CopyPosition::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_target", _target);
    v.Field("_offset", _offset);
}

void CopyPosition::UpdateSelf(float) {
    // A missing target is a scene error; the object then stays where it is.
    if (Eng::Transform* t = _target.Get()) transform()->SetPosition(t->position() + _offset);
}

}  // namespace OrvikCore::Game
