#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Lays the children out on a circle round the arranger (angle 0 on +z), optionally facing along
// the radius and jiggled.
class CircleArrangeChildren : public TinyBehaviourArrange {
public:
    enum class Align { None = 0, Out = 1, In = 2 };

    bool IsEqualStep() const { return _equalStep; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    float _radius = 0;
    float _angleOffset = 0;  // degrees
    Eng::Vector3 _offset;
    Align _align = Align::None;
    bool _reverse = false;
    Eng::Vector3 _offsetJiggle;
    Eng::Vector3 _anglesJiggle;  // degrees
    bool _equalStep = true;
    float _step = 0;  // degrees
};
ENG_ENUM_NAMES(CircleArrangeChildren::Align, None, Out, In)

}  // namespace OrvikCore::Game
