/*
 * Validation recomputes each child's local position from its index alone, as the sum of a line
 * part and a wave part from ArrangeUtils. The old position is overwritten, so validating again
 * does not shift the children further, while reordering them in the hierarchy changes their
 * places.
 */
#include "game_framework/arrangers/LineArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "signals_toolkit/utils/ArrangeUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LineArrangeChildren);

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
        self->GetChild(i)->SetLocalPosition(Tools::ArrangeUtils::LineChildArrange(i, _start, _axis, _gap, _gapOffsetPerStep) +
                                            Tools::ArrangeUtils::WaveChildArrange(i, _waveAxis, _waveFrequency, _waveOffset));
    }
}

}  // namespace OrvikCore::Game
