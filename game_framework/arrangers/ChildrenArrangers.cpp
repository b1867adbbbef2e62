/*
 * Arranges an object's direct children by index on a circle, a grid or a line, or scatters them
 * around the places they already have. The circle, grid and line passes compute each place from
 * the settings and overwrite the old one. The random pass instead keeps a record of each child's
 * first position, angles and scale in _cached, works from that, and can put it back with Reset.
 * The box component's registration and fields are here as well.
 */
#include "game_framework/arrangers/ChildrenArrangers.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "signals_toolkit/tools/VectorUtils.h"
#include "signals_toolkit/utils/ArrangeUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BoundsMB);
ENG_REGISTER_TYPE(CircleArrangeChildren);
ENG_REGISTER_TYPE(GridArrangeChildren);
ENG_REGISTER_TYPE(LineArrangeChildren);
ENG_REGISTER_TYPE(RandomTrsOffsetForChildren);

using Eng::Mathf;
using Eng::Quaternion;
using Eng::Vector3;

void BoundsMB::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
}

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

namespace {
// Each axis gets its own draw between minus and plus its limit, so an axis with limit 0 is not
// moved.
Vector3 Jiggle(const Vector3& j) {
    return {Eng::Random::Range(-j.x, j.x), Eng::Random::Range(-j.y, j.y), Eng::Random::Range(-j.z, j.z)};
}
// Compared with squared lengths, so a jiggle vector shorter than 1e-5 counts as none.
constexpr float kNoJiggle = 1e-10f;
}  // namespace

void CircleArrangeChildren::ValidateInternal(bool) {
    Eng::Transform* self = transform();
    const int n = self->childCount();
    // Leaves before 360 is divided by the number of children.
    if (n == 0) return;
    // _reverse turns only the fixed _step around; an equal step is positive either way.
    const float step = _equalStep ? 360.0f / static_cast<float>(n) : (_reverse ? -_step : _step);
    const Vector3 centre = self->position();
    for (int i = 0; i < n; ++i) {
        Eng::Transform* child = self->GetChild(i);
        // Angle 0 lies on +z and grows toward +x: four children with an equal step, radius 2 and
        // no offsets land at (x, z) = (0, 2), (2, 0), (0, -2) and (-2, 0).
        const float a = (_angleOffset + step * static_cast<float>(i)) * Mathf::Deg2Rad;
        child->SetLocalPosition({std::sin(a) * _radius + _offset.x, _offset.y, std::cos(a) * _radius + _offset.z});
        // Runs after the position is set, since the direction is taken from it. Out passes the
        // direction from the child to the centre, In the opposite one. The centre is the object's
        // own position, without _offset.
        switch (_align) {
            case Align::Out: child->SetLocalRotation(Quaternion::LookRotation(centre - child->position())); break;
            case Align::In: child->SetLocalRotation(Quaternion::LookRotation(child->position() - centre)); break;
            default: child->SetLocalRotation(Quaternion::identity); break;
        }
        // Jiggle comes last, so it does not affect the facing worked out above. It does not build
        // up over repeated passes either, because position and rotation are set afresh each time.
        if (_offsetJiggle.sqrMagnitude() >= kNoJiggle) child->SetLocalPosition(child->localPosition() + Jiggle(_offsetJiggle));
        if (_anglesJiggle.sqrMagnitude() >= kNoJiggle)
            child->SetLocalEulerAngles(child->localEulerAngles() + Jiggle(_anglesJiggle));
    }
}

void GridArrangeChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_start", _start);
    v.Field("_gapV", _gapV);
    v.Field("_gapH", _gapH);
    v.Field("_cols", _cols);
    v.Field("_rows", _rows);
}

void GridArrangeChildren::ValidateInternal(bool) {
    Eng::Transform* self = transform();
    const int count = self->childCount();
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            const int index = row * _cols + col;
            // Stops at the last child when the grid has places left over; children past _rows *
            // _cols are not touched. With _cols 3, child 4 goes to row 1, column 1.
            if (index >= count) return;
            self->GetChild(index)->SetLocalPosition(
                {_start.x + _gapV * static_cast<float>(col), _start.y, _start.z + _gapH * static_cast<float>(row)});
        }
    }
}

void LineArrangeChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_start", _start);
    v.Field("_axis", _axis);
    v.Field("_gap", _gap);
    v.Field("_gapOffsetPerStep", _gapOffsetPerStep);
    v.Field("_waveAxis", _waveAxis);
    v.Field("_waveFrequency", _waveFrequency);
    v.Field("_waveOffset", _waveOffset);
}

void LineArrangeChildren::ValidateInternal(bool) {
    Eng::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        // Only the line part receives _start, so the start counts once in the sum.
        self->GetChild(i)->SetLocalPosition(Tools::ArrangeUtils::LineChildArrange(i, _start, _axis, _gap, _gapOffsetPerStep) +
                                            Tools::ArrangeUtils::WaveChildArrange(i, _waveAxis, _waveFrequency, _waveOffset));
    }
}

void RandomTrsOffsetForChildren::CachedTRS::Fields(Eng::FieldVisitor& v) {
    v.Field("child", child);
    v.Field("position", position);
    v.Field("angles", angles);
    v.Field("scale", scale);
}

void RandomTrsOffsetForChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_randomPosition", _randomPosition);
    v.Field("_minPositionOffset", _minPositionOffset);
    v.Field("_maxPositionOffset", _maxPositionOffset);
    v.Field("_randomAngles", _randomAngles);
    v.Field("_minAnglesOffset", _minAnglesOffset);
    v.Field("_maxAnglesOffset", _maxAnglesOffset);
    v.Field("_randomScale", _randomScale);
    v.Field("_uniform", _uniform);
    v.Field("_minScaleOffset", _minScaleOffset);
    v.Field("_maxScaleOffset", _maxScaleOffset);
    v.Field("_minScaleOffsetUniform", _minScaleOffsetUniform);
    v.Field("_maxScaleOffsetUniform", _maxScaleOffsetUniform);
    v.Field("_cached", _cached);
}

// Offsets are added to the recorded values, not to the current ones, so repeated passes do not
// drift: a child recorded at x 2 with offsets from -0.5 to 0.5 stays between 1.5 and 2.5. A move
// made by hand after the recording is lost at the next pass with _randomPosition on.
void RandomTrsOffsetForChildren::ValidateInternal(bool) {
    using Tools::VectorUtils;
    Eng::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Eng::Transform* child = self->GetChild(i);
        // Looked up anew for each child, because adding a record can reallocate _cached and leave
        // older pointers into it dangling.
        const CachedTRS* record = nullptr;
        for (const CachedTRS& c : _cached) {
            if (c.child == child) {
                record = &c;
                break;
            }
        }
        if (!record)
            record = &_cached.emplace_back(CachedTRS{child, child->localPosition(), child->localEulerAngles(), child->localScale()});
        // A part whose switch is off is not written and keeps what it had, including an offset
        // from an earlier pass.
        if (_randomPosition) child->SetLocalPosition(record->position + VectorUtils::Random(_minPositionOffset, _maxPositionOffset));
        if (_randomAngles) child->SetLocalEulerAngles(record->angles + VectorUtils::Random(_minAnglesOffset, _maxAnglesOffset));
        if (_randomScale) {
            // The uniform case draws one number for all three axes and so adds the same amount to
            // each. The offset is added, not multiplied: scale 2 with 0.2 becomes 2.2.
            const Vector3 offset = _uniform ? Vector3::one * Eng::Random::Range(_minScaleOffsetUniform, _maxScaleOffsetUniform)
                                            : VectorUtils::Random(_minScaleOffset, _maxScaleOffset);
            child->SetLocalScale(record->scale + offset);
        }
    }
}

void RandomTrsOffsetForChildren::Reset() {
    for (const CachedTRS& c : _cached) {
        // A record whose child handle comes back null is skipped.
        if (Eng::Transform* child = c.child.Get()) {
            child->SetLocalPosition(c.position);
            child->SetLocalEulerAngles(c.angles);
            child->SetLocalScale(c.scale);
        }
    }
    // With the records gone, the next pass takes the children's state at that time as its new
    // starting point.
    _cached.clear();
}

}  // namespace OrvikCore::Game
