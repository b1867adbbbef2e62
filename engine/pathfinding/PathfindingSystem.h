#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"

namespace Eng {

class GridGraph;
class PathAgent;

// Knows the enabled graphs and agents of the running engine, and moves the agents along their
// paths each frame, on game time, after the behaviours' Update and the kernels' Tick (so a
// destination set there is walked towards in the same frame).
class PathfindingSystem final : public EngineSystem {
public:
    static PathfindingSystem& Instance();

    void Register(GridGraph& graph);
    void Unregister(GridGraph& graph);
    void Register(PathAgent& agent);
    void Unregister(PathAgent& agent);

    // Enabled graphs and agents, in the order they were enabled.
    const std::vector<GridGraph*>& graphs() const { return _graphs; }
    const std::vector<PathAgent*>& agents() const { return _agents; }
    // The graph for something at `position` that names none: the first enabled graph that lies
    // under it, else the first enabled graph; null when there is none.
    GridGraph* GraphAt(const Vector3& position) const;

    void Tick() override;

private:
    PathfindingSystem() = default;
    void EnsureAttached();

    std::vector<GridGraph*> _graphs;
    std::vector<PathAgent*> _agents;
    unsigned _ordinals = 0;  // agents numbered so far in this engine
};

}  // namespace Eng
