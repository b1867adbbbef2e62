/*
 * Validation puts every child on a circle in the arranger's local space, turns it, then adds
 * random jiggle. Position and rotation are first overwritten from the settings, so the jiggle of
 * one validation does not pile onto the last. A child's index decides its angle.
 */
#include "game_framework/arrangers/CircleArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CircleArrangeChildren);

using Eng::Mathf;
using Eng::Quaternion;
using Eng::Vector3;

namespace {

Vector3 Jiggle(const Vector3& j) {
    return {Eng::Random::Range(-j.x, j.x), Eng::Random::Range(-j.y, j.y), Eng::Random::Range(-j.z, j.z)};
}

// Compared with a squared length, so a jiggle vector shorter than about 1e-5 counts as none.
constexpr float kNoJiggle = 1e-10f;

}  // namespace

void CircleArrangeChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_radius", _radius);
    v.Field("_angleOffset", _angleOffset);
    v.Field("_offset", _offset);
    v.Field("_align", _align);
    v.Field("_reverse", _reverse);
    v.Field("_offsetJiggle", _offsetJiggle);
    v.Field("_anglesJiggle", _anglesJiggle);
    v.Field("_equalStep", _equalStep);
    v.Field("_step", _step);
}

void CircleArrangeChildren::ValidateInternal(bool) {
    Eng::Transform* self = transform();
    const int n = self->childCount();
    if (n == 0) return;
    // Four children with equal steps sit 90 degrees apart; the return above keeps an empty
    // arranger from dividing by zero.
    const float step = _equalStep ? 360.0f / static_cast<float>(n) : (_reverse ? -_step : _step);
    const Vector3 centre = self->position();
    for (int i = 0; i < n; ++i) {
        Eng::Transform* child = self->GetChild(i);
        const float a = (_angleOffset + step * static_cast<float>(i)) * Mathf::Deg2Rad;
        // With radius 2, no offsets and 90 degree steps, x and z run (0, 2), (2, 0), (0, -2), (-2,
        // 0).
        child->SetLocalPosition({std::sin(a) * _radius + _offset.x, _offset.y, std::cos(a) * _radius + _offset.z});
        // The facing needs the position just set, and comes before the jiggle so that it follows
        // the exact spot on the circle. Out looks from the child to the centre, In the other way.
        switch (_align) {
            case Align::Out: child->SetLocalRotation(Quaternion::LookRotation(centre - child->position())); break;
            case Align::In: child->SetLocalRotation(Quaternion::LookRotation(child->position() - centre)); break;
            default: child->SetLocalRotation(Quaternion::identity); break;
        }
        if (_offsetJiggle.sqrMagnitude() >= kNoJiggle) child->SetLocalPosition(child->localPosition() + Jiggle(_offsetJiggle));
        if (_anglesJiggle.sqrMagnitude() >= kNoJiggle)
            child->SetLocalEulerAngles(child->localEulerAngles() + Jiggle(_anglesJiggle));
    }
}

}  // namespace OrvikCore::Game
