#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Lays the children out row by row on the horizontal plane; children past rows x cols stay put.
class GridArrangeChildren : public TinyBehaviourArrange {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    Eng::Vector3 _start;
    float _gapV = 0;  // between columns, along x
    float _gapH = 0;  // between rows, along z
    int _cols = 0;
    int _rows = 0;
};

}  // namespace OrvikCore::Game
