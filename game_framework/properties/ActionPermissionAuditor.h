#pragma once

#include <vector>

namespace OrvikCore::Game {

// The parties that currently block an action, each at most once. A blocker is identified by its
// address: the object that holds the block (a window, a tutorial, an ads controller).
class ActionPermissionAuditor {
public:
    void Add(const void* blocker);
    void Remove(const void* blocker);

    int count() const { return static_cast<int>(_blockers.size()); }
    bool hasBlockers() const { return !_blockers.empty(); }

private:
    std::vector<const void*> _blockers;
};

}  // namespace OrvikCore::Game
