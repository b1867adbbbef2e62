/*
 * Computes one position per entry of _bounds, building a stack upward, then the next stack along
 * x, then a new row along z. Items climb by their own heights, but stacks stand on a fixed cell
 * taken from the first item or the manual sizes. Centring along x is a second pass, because the
 * number of stacks is known only after the walk.
 */
#include "game_framework/arrangers/RowsUpBoundsMBArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/arrangers/BoundsMB.h"

#include <algorithm>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RowsUpBoundsMBArrangeChildren);

using Eng::Vector3;

void RowsUpBoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    BoundsMBArrangeChildren::Fields(v);
    v.Field("_manualSizeXZ", _manualSizeXZ);
    v.Field("_sizeX", _sizeX);
    v.Field("_sizeZ", _sizeZ);
    v.Field("_rows", _rows);
    v.Field("_top", _top);
    v.Field("_alignCenterX", _alignCenterX);
    v.Field("_alignEdgeZ", _alignEdgeZ);
    v.Field("_axisZ", _axisZ);
}

const std::vector<Vector3>& RowsUpBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    const Eng::Bounds first = _bounds.empty() ? Eng::Bounds() : _bounds.front();
    const float cx = _manualSizeXZ ? _sizeX : first.size().x;
    const float cz = _manualSizeXZ ? _sizeZ : first.size().z;
    int col = 0, zRow = 0, height = 0, stacksInFirstRow = 0;
    float curY = _start.y;
    for (const Eng::Bounds& b : _bounds) {
        const Vector3 size = b.size();
        // Taking off b.center.y rests the underside of the bounds on curY, even when the pivot is
        // not in the middle.
        _result.push_back({_start.x + static_cast<float>(col) * (cx + _gap.x), curY + size.y / 2 - b.center.y,
                           _axisZ * (_start.z + static_cast<float>(zRow) * (cz + _gap.z) + (_alignEdgeZ ? cz / 2 : 0))});
        if (++height < _top) {
            curY += size.y + _gap.y;
            continue;
        }
        // The stack is full.
        curY = _start.y;
        if (zRow == 0) ++stacksInFirstRow;
        height = 0;
        if (col + 1 >= _rows) {
            ++zRow;
            col = 0;
        } else {
            ++col;
        }
    }
    if (_alignCenterX && !_bounds.empty()) {
        // Once the first row is full its stack count wins, so a shorter last row keeps the same
        // columns; before that, col + 1 includes the stack still being built.
        const float m = static_cast<float>(std::max(stacksInFirstRow, col + 1));
        // With two stacks, cx 1 and gap 0.5 the shift is 0.5 - 1.25 = -0.75, which moves x offsets
        // 0 and 1.5 to -0.75 and 0.75.
        const float shift = cx / 2 - (cx * m + _gap.x * (m - 1)) / 2;
        for (Vector3& p : _result) p.x += shift;
    }
    return _result;
}

}  // namespace OrvikCore::Game
