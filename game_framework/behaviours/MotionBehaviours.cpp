/*
 * Implements behaviours that move or turn an object by elapsed time alone, with no target to
 * follow. The two that move along an axis first read the object's local position in Start, and
 * their updates build on what it stored. They set the position from accumulated time, whereas the
 * spinning one adds a small turn to the current rotation.
 */
#include "game_framework/behaviours/MotionBehaviours.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BackAndForthMovement);
ENG_REGISTER_TYPE(KeepRotation);
ENG_REGISTER_TYPE(SimpleRotate);
ENG_REGISTER_TYPE(WaveMovement);

using Eng::Mathf;
using Eng::Vector3;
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
            // Captures the transform by pointer, so the setter must not outlive it.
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
    // Standing at 2 with _min -5 gives 7, which the wave in UpdateSelf maps back to 2.
    _time = at - _min;
}

void BackAndForthMovement::UpdateSelf(float dt) {
    if (!_setValue) return;  // the start failed on a bad axis
    _time += _speed * dt;
    const float range = _max - _min;
    const float t = Mathf::Repeat(_time, 2 * range);
    // The distance from the middle of the cycle is 0 at _max and the full range at _min, which
    // makes the path turn round at both ends.
    _setValue(_min + range - Mathf::Abs(t - range));
}

void KeepRotation::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_angles", _angles);
}

void KeepRotation::UpdateSelf(float) { transform()->SetEulerAngles(_angles); }

void SimpleRotate::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_axis", _axis);
    v.Field("_speed", _speed);
}

void SimpleRotate::UpdateSelf(float dt) {
    Eng::Transform* t = transform();
    // The new turn is multiplied on the right, so _axis is taken in the object's own, already
    // turned frame.
    t->SetLocalRotation(t->localRotation() * Eng::Quaternion::AngleAxis(_speed * dt, _axis));
}

void WaveMovement::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_frequency", _frequency);
    v.Field("_amplitude", _amplitude);
    v.Field("_offset", _offset);
    v.Field("_axis", _axis);
    v.Field("_applyOrigin", _applyOrigin);
    v.Field("_origin", _origin);
    v.Field("_time", _time);
}

// Overwrites a loaded _origin with the place where the object stands at the start.
void WaveMovement::Start() { _origin = transform()->localPosition(); }

void WaveMovement::UpdateSelf(float dt) {
    _time += dt;
    const float w = std::sin(_offset + _time * _frequency);
    // Without the origin the swing is centred on the local zero point, wherever the object stood
    // before.
    const Vector3 base = _applyOrigin ? _origin : Vector3::zero;
    // The length of _axis scales the swing too: amplitude 2 along (0, 3, 0) reaches 6 either way.
    // All three coordinates are written, so moves made elsewhere are lost.
    transform()->SetLocalPosition(base + _axis * (_amplitude * w));
}

}  // namespace OrvikCore::Game
