#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// A list of world points for others to use as spots; designer-filled unless a subclass makes it.
class PointsCollector : public TinyBehaviour {
public:
    // The points; an empty list is validated first (which fills it for generated sets).
    const std::vector<Eng::Vector3>& GetPoints();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    // Reverses the stored list when _reverse is set.
    void ValidateInternal(bool animate) override;

    bool _reverse = false;
    Eng::Vector2 _jiggleRadius;
    Eng::Vector2 _center;
    std::vector<Eng::Vector3> _points;
};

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

// Points kept with the arcs they were laid on.
class ArcPoints : public PointsCollector {
public:
    struct Arc {
        float center = 0;
        float radius = 0;
        Eng::Vector3 normal{0, 1, 0};
        void Fields(Eng::FieldVisitor& v);
    };

    const std::vector<Arc>& arcs() const { return _arcs; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    std::vector<Arc> _arcs;
};

}  // namespace OrvikCore::Game
