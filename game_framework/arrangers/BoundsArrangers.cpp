/*
 * Places items by the size of their boxes: in a layered grid, in upward stacks or along an axis.
 * ValidateInternal and ValidateWithAnimation ask the subclass for positions; the subclass first
 * calls Prepare to refill the component and box lists, then fills _result. The same index means
 * the same item in all three lists. The returned reference is to _result, so the next call
 * overwrites what it shows.
 */
#include "game_framework/arrangers/BoundsArrangers.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "signals_toolkit/utils/ArrangeUtils.h"

namespace OrvikCore::Game {

// Only the concrete arrangers are registered; their base has a pure virtual GetChildrenPositions
// and cannot be created.
ENG_REGISTER_TYPE(GridBoundsMBArrangeChildren);
ENG_REGISTER_TYPE(RowsUpBoundsMBArrangeChildren);
ENG_REGISTER_TYPE(StraightBoundsMBArrangeChildren);

using Eng::Vector3;

void BoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_start", _start);
    v.Field("_gap", _gap);
}

void BoundsMBArrangeChildren::Prepare() {
    // Without the clearing, entries of the previous pass would stay in front and the indices would
    // no longer match _boundsMb.
    _bounds.clear();
    _result.clear();
    GetComponentsInChildren(_boundsMb);
    for (const BoundsMB* b : _boundsMb) _bounds.push_back(b->ToBounds());
}

void BoundsMBArrangeChildren::ValidateInternal(bool) {
    const std::vector<Vector3>& positions = GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i)
        _boundsMb[i]->transform()->SetLocalPosition(positions[i]);
}

void BoundsMBArrangeChildren::ValidateWithAnimation(float durationPerChildren, Eng::Ease ease) {
    const std::vector<Vector3>& positions = GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i) {
        Eng::Transform* t = _boundsMb[i]->transform();
        Eng::Tweens::LocalMove(t, positions[i], durationPerChildren).SetEase(ease).SetId(t);
    }
}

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
    const Eng::Bounds first = _bounds.empty() ? Eng::Bounds() : _bounds.front();
    const float cx = _autoSize ? first.size().x : _sizeX;
    const float cz = _autoSize ? first.size().z : _sizeZ;
    float curX = _start.x, curY = _start.y;
    int row = 0, col = 0;
    for (const Eng::Bounds& b : _bounds) {
        // The y term rests the underside of the box on curY: height 2, center.y 0.5 and curY 0
        // give y 0.5, and the box then spans 0 to 2.
        const Vector3 size = b.size();
        // The start's x and z enter twice, as layouts made with this arranger expect.
        _result.push_back({curX + _start.x + (_alignEdgeX ? cx / 2 : 0), curY + size.y / 2 - b.center.y,
                           _axisZ * (_start.z + _start.z + static_cast<float>(row) * (cz + _gap.z) + (_alignEdgeZ ? cz / 2 : 0))});
        // With _cols 3 and _rows 2, items 0 to 2 form the first row, 3 to 5 the second, and item 6
        // starts the next layer.
        if (++col < _cols) {
            curX += size.x + _gap.x;
            continue;
        }
        curX = _start.x;
        col = 0;
        if (++row >= _rows) {
            row = 0;
            // The rise is the height of the layer's last item, whatever the others measure.
            curY += size.y + _gap.y;  // the next layer on top
        }
    }
    return _result;
}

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
        // _axisZ multiplies the start as well as the row offset: with _start.z 2, depth 1, no gap,
        // no edge alignment and _axisZ -1, the rows lie at z -2, -3 and so on.
        _result.push_back({_start.x + static_cast<float>(col) * (cx + _gap.x), curY + size.y / 2 - b.center.y,
                           _axisZ * (_start.z + static_cast<float>(zRow) * (cz + _gap.z) + (_alignEdgeZ ? cz / 2 : 0))});
        // With _top 5 and _rows 2, items 0 to 4 fill the first stack, 5 to 9 the one beside it,
        // and item 10 begins the next z-row.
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
        // stacksInFirstRow counts full stacks only, and col + 1 takes in the stack that the next
        // item would join. Seven items with _top 5 and _rows 3 give m = 2; with cx 1 and gap 0.5
        // the shift is 0.5 - 1.25 = -0.75, so stacks at x 0 and 1.5 move to -0.75 and 0.75.
        const float m = static_cast<float>(std::max(stacksInFirstRow, col + 1));
        const float shift = cx / 2 - (cx * m + _gap.x * (m - 1)) / 2;
        for (Vector3& p : _result) p.x += shift;
    }
    return _result;
}

void StraightBoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    BoundsMBArrangeChildren::Fields(v);
    v.Field("_axis", _axis);
}

const std::vector<Vector3>& StraightBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    Tools::ArrangeUtils::LinearArrangeBoundsNonAlloc(_bounds, _result, _axis, _gap, _start);
    return _result;
}

}  // namespace OrvikCore::Game
