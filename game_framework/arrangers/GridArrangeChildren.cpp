/*
 * Validation walks the cells row by row and overwrites the local position of the child whose index
 * matches the cell.
 */
#include "game_framework/arrangers/GridArrangeChildren.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GridArrangeChildren);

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
            // With 3 columns, row 1 and col 2 give child 5. Indices only grow from here, so the
            // first cell without a child ends the walk.
            if (index >= count) return;
            self->GetChild(index)->SetLocalPosition(
                {_start.x + _gapV * static_cast<float>(col), _start.y, _start.z + _gapH * static_cast<float>(row)});
        }
    }
}

}  // namespace OrvikCore::Game
