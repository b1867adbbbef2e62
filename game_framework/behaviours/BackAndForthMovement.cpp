/*
 * Moves an object to and fro along one local axis at a steady speed. Start must run first, since
 * it binds the setter for the chosen axis and derives the phase that each update advances.
 */
#include "game_framework/behaviours/BackAndForthMovement.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BackAndForthMovement);

using Eng::Mathf;
using Tools::Axis3D;

void BackAndForthMovement::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_min", _min);
    v.Field("_max", _max);
    v.Field("_axis", _axis);
    v.Field("_speed", _speed);
    v.Field("_time", _time);
}

void BackAndForthMovement::Start() {
    Eng::Transform* t = transform();
    float at = 0;
    switch (_axis) {
        case Axis3D::X:
            at = t->localPosition().x;
            // The other two coordinates are read at each call, so changes made to them elsewhere
            // are kept.
            _setValue = [t](float value) { t->SetLocalPosition({value, t->localPosition().y, t->localPosition().z}); };
            break;
        case Axis3D::Y:
            at = t->localPosition().y;
            _setValue = [t](float value) { t->SetLocalPosition({t->localPosition().x, value, t->localPosition().z}); };
            break;
        case Axis3D::Z:
            at = t->localPosition().z;
            _setValue = [t](float value) { t->SetLocalPosition({t->localPosition().x, t->localPosition().y, value}); };
            break;
        default:
            throw std::out_of_range("BackAndForthMovement: _axis must be X, Y or Z");
    }
    // Replaces a loaded _time, so that the first update continues from the current place, on the
    // rising half of the cycle.
    _time = at - _min;
}

void BackAndForthMovement::UpdateSelf(float dt) {
    if (!_setValue) return;  // the start failed on a bad axis
    _time += _speed * dt;
    const float range = _max - _min;
    const float t = Mathf::Repeat(_time, 2 * range);
    // Triangle wave: from -5 to 5 the range is 10, so t = 3 gives -2 on the way up and t = 13
    // gives 2 on the way down.
    _setValue(_min + range - Mathf::Abs(t - range));
}

}  // namespace OrvikCore::Game
