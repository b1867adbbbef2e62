/*
 * Validation gives each child a random pose around a recorded base pose, and Reset() undoes it.
 * The records in _cached link the two: a child is recorded once, before anything is applied to it,
 * and later rolls start from that record instead of the current pose. Position, angles and scale
 * are switched separately, and a part that is switched off is left as it stands.
 */
#include "game_framework/arrangers/RandomTrsOffsetForChildren.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "signals_toolkit/tools/VectorUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RandomTrsOffsetForChildren);

using Eng::Vector3;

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
    // The base poses are visited along with the settings; without them, poses that already carry
    // an offset would be recorded as the base.
    v.Field("_cached", _cached);
}

void RandomTrsOffsetForChildren::ValidateInternal(bool) {
    using Tools::VectorUtils;
    Eng::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Eng::Transform* child = self->GetChild(i);
        const CachedTRS* record = nullptr;
        for (const CachedTRS& c : _cached) {
            if (c.child == child) {
                record = &c;
                break;
            }
        }
        // A new child is recorded whole, even for the parts switched off now. emplace_back may
        // move the vector's storage, so this pointer is good only until the next record is added;
        // it is looked up afresh for each child.
        if (!record)
            record = &_cached.emplace_back(CachedTRS{child, child->localPosition(), child->localEulerAngles(), child->localScale()});
        if (_randomPosition) child->SetLocalPosition(record->position + VectorUtils::Random(_minPositionOffset, _maxPositionOffset));
        if (_randomAngles) child->SetLocalEulerAngles(record->angles + VectorUtils::Random(_minAnglesOffset, _maxAnglesOffset));
        if (_randomScale) {
            // Uniform takes a single roll for all three axes, which adds the same amount to each.
            // The offset is added, not multiplied: a base scale of 2 with a roll of 0.5 gives 2.5.
            const Vector3 offset = _uniform ? Vector3::one * Eng::Random::Range(_minScaleOffsetUniform, _maxScaleOffsetUniform)
                                            : VectorUtils::Random(_minScaleOffset, _maxScaleOffset);
            child->SetLocalScale(record->scale + offset);
        }
    }
}

void RandomTrsOffsetForChildren::Reset() {
    for (const CachedTRS& c : _cached) {
        // A record whose child no longer resolves is skipped.
        if (Eng::Transform* child = c.child.Get()) {
            child->SetLocalPosition(c.position);
            child->SetLocalEulerAngles(c.angles);
            child->SetLocalScale(c.scale);
        }
    }
    // With the records gone, the next validation takes the poses of that moment as the new base.
    _cached.clear();
}

}  // namespace OrvikCore::Game
