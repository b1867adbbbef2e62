/*
 * Computes one position per entry of _bounds, filling a row, then further rows, then a new layer
 * above. The running values curX, curY, row and col carry the place from one item to the next, so
 * the order of _bounds decides who goes where. Results are appended to _result and returned by
 * reference.
 */
#include "game_framework/arrangers/GridBoundsMBArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/arrangers/BoundsMB.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GridBoundsMBArrangeChildren);

using Eng::Vector3;

void GridBoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    BoundsMBArrangeChildren::Fields(v);
    v.Field("_autoSize", _autoSize);
    v.Field("_sizeX", _sizeX);
    v.Field("_sizeY", _sizeY);
    v.Field("_sizeZ", _sizeZ);
    v.Field("_rows", _rows);
    v.Field("_cols", _cols);
    v.Field("_alignEdgeX", _alignEdgeX);
    v.Field("_alignEdgeZ", _alignEdgeZ);
    v.Field("_axisZ", _axisZ);
}

const std::vector<Vector3>& GridBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    // front() on an empty vector is undefined, so an empty list falls back to default bounds.
    const Eng::Bounds first = _bounds.empty() ? Eng::Bounds() : _bounds.front();
    const float cx = _autoSize ? first.size().x : _sizeX;
    const float cz = _autoSize ? first.size().z : _sizeZ;
    float curX = _start.x, curY = _start.y;
    int row = 0, col = 0;
    for (const Eng::Bounds& b : _bounds) {
        const Vector3 size = b.size();
        // The start's x and z enter twice, as layouts made with this arranger expect.
        _result.push_back({curX + _start.x + (_alignEdgeX ? cx / 2 : 0), curY + size.y / 2 - b.center.y,
                           _axisZ * (_start.z + _start.z + static_cast<float>(row) * (cz + _gap.z) + (_alignEdgeZ ? cz / 2 : 0))});
        // With _cols 2 and _rows 2, items 0 and 1 form the first row, 2 and 3 the second, and item
        // 4 opens the next layer.
        if (++col < _cols) {
            curX += size.x + _gap.x;
            continue;
        }
        curX = _start.x;
        col = 0;
        if (++row >= _rows) {
            row = 0;
            // The layer rises by the height of the item that completed it, not by the tallest one
            // in it.
            curY += size.y + _gap.y;  // the next layer on top
        }
    }
    return _result;
}

}  // namespace OrvikCore::Game
