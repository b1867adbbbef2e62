#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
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

// Offsets each child's pose at random from the pose it had when first seen, so validating again
// re-rolls the offsets instead of adding them up.
class RandomTrsOffsetForChildren : public TinyBehaviourArrange {
public:
    struct CachedTRS {
        Eng::Ref<Eng::Transform> child;
        Eng::Vector3 position;
        Eng::Vector3 angles;
        Eng::Vector3 scale;
        void Fields(Eng::FieldVisitor& v);
    };

    // Puts every recorded child back in its first pose and forgets the records.
    void Reset();
    bool IsUniform() const { return _uniform; }
    bool IsScale() const { return _randomScale; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    bool _randomPosition = false;
    Eng::Vector3 _minPositionOffset;
    Eng::Vector3 _maxPositionOffset;
    bool _randomAngles = false;
    Eng::Vector3 _minAnglesOffset;
    Eng::Vector3 _maxAnglesOffset;
    bool _randomScale = false;
    bool _uniform = false;
    Eng::Vector3 _minScaleOffset;
    Eng::Vector3 _maxScaleOffset;
    float _minScaleOffsetUniform = 0;
    float _maxScaleOffsetUniform = 0;
    std::vector<CachedTRS> _cached;
};

}  // namespace OrvikCore::Game
