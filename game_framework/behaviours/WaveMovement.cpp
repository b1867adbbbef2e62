/*
 * Sets the local position on a sine wave, worked out afresh from the accumulated time rather than
 * added to the last position.
 */
#include "game_framework/behaviours/WaveMovement.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(WaveMovement);

using Eng::Vector3;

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

// Replaces any _origin read through Fields by the position the object has now.
void WaveMovement::Start() { _origin = transform()->localPosition(); }

void WaveMovement::UpdateSelf(float dt) {
    _time += dt;
    const float w = std::sin(_offset + _time * _frequency);
    const Vector3 base = _applyOrigin ? _origin : Vector3::zero;
    // With _amplitude 2, w 0.5 and _axis (0, 1, 0) the object sits 1 unit above base.
    transform()->SetLocalPosition(base + _axis * (_amplitude * w));
}

}  // namespace OrvikCore::Game
