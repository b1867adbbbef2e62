/*
 * Keeps the lists of registered graphs and agents and steps the agents once per Tick with the
 * frame's game time. Registering either kind first attaches the single shared instance to the
 * current engine, leaving the previous one if it had one.
 */
#include "engine/pathfinding/PathfindingSystem.h"

#include <algorithm>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/time/Time.h"

namespace Eng {

namespace {
// After the kernels' Tick (order 0).
constexpr int kPathfindingOrder = 100;

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

PathfindingSystem& PathfindingSystem::Instance() {
    static PathfindingSystem system;
    return system;
}

void PathfindingSystem::EnsureAttached() {
    Engine* current = Engine::Current();
    if (current && engine() != current) {
        if (engine()) engine()->RemoveSystem(*this);
        current->AddSystem(*this, kPathfindingOrder);
        // Numbering restarts with the new engine, though an agent that already has a number keeps
        // it.
        _ordinals = 0;
    }
}

void PathfindingSystem::Register(GridGraph& graph) {
    EnsureAttached();
    AddOnce(_graphs, graph);
}

void PathfindingSystem::Unregister(GridGraph& graph) { std::erase(_graphs, &graph); }

void PathfindingSystem::Register(PathAgent& agent) {
    EnsureAttached();
    // 0 means not yet numbered, so numbers start at 1 and enabling an agent again does not change
    // its place.
    if (agent._ordinal == 0) agent._ordinal = ++_ordinals;
    AddOnce(_agents, agent);
}

void PathfindingSystem::Unregister(PathAgent& agent) { std::erase(_agents, &agent); }

GridGraph* PathfindingSystem::GraphAt(const Vector3& position) const {
    for (GridGraph* graph : _graphs)
        if (graph->Contains(position)) return graph;
    // A position outside all graphs still gets the one registered first.
    return _graphs.empty() ? nullptr : _graphs.front();
}

void PathfindingSystem::Tick() {
    const float dt = Time::deltaTime();
    // By index: an agent's step writes to the log, whose sinks could disable agents.
    for (std::size_t i = 0; i < _agents.size(); ++i) _agents[i]->Step(dt);
}

}  // namespace Eng
