#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/arrangers/PointsCollector.h"

#include <vector>

namespace OrvikCore::Game {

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
