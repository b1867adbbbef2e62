/*
 * Lays the entries of _bounds out along _axis by passing them to ArrangeUtils together with the
 * gap and the start.
 */
#include "game_framework/arrangers/StraightBoundsMBArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "signals_toolkit/utils/ArrangeUtils.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(StraightBoundsMBArrangeChildren);

using Eng::Vector3;

void StraightBoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    BoundsMBArrangeChildren::Fields(v);
    v.Field("_axis", _axis);
}

const std::vector<Vector3>& StraightBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    // The helper writes into _result, the same member vector that is returned by reference.
    Tools::ArrangeUtils::LinearArrangeBoundsNonAlloc(_bounds, _result, _axis, _gap, _start);
    return _result;
}

}  // namespace OrvikCore::Game
