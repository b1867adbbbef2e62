#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Lays the children out along a line whose gap may widen with every step, plus a wave.
class LineArrangeChildren : public TinyBehaviourArrange {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    Eng::Vector3 _start;
    Eng::Vector3 _axis;
    float _gap = 0;
    float _gapOffsetPerStep = 0;
    Eng::Vector3 _waveAxis;
    float _waveFrequency = 1;
    float _waveOffset = 0;
};

}  // namespace OrvikCore::Game
