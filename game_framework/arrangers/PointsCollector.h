#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <vector>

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

}  // namespace OrvikCore::Game
