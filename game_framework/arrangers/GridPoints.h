#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game_framework/arrangers/PointsCollector.h"

namespace OrvikCore::Game {

// The centres of a rows x cols grid over a rectangle on the horizontal plane (its y standing for
// world z), centred on the object plus _center, each jittered anew at every validation.
class GridPoints : public PointsCollector {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    Eng::Vector2 _size;
    Eng::Vector2Int _rowsCols;  // x rows, y columns
};

}  // namespace OrvikCore::Game
