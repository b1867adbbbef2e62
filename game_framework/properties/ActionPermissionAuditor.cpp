/*
 * Keeps a list of distinct addresses, so one Remove undoes any number of Add calls by the same
 * blocker.
 */
#include "game_framework/properties/ActionPermissionAuditor.h"

#include <algorithm>

namespace OrvikCore::Game {

void ActionPermissionAuditor::Add(const void* blocker) {
    if (std::find(_blockers.begin(), _blockers.end(), blocker) == _blockers.end()) _blockers.push_back(blocker);
}

void ActionPermissionAuditor::Remove(const void* blocker) {
    auto at = std::find(_blockers.begin(), _blockers.end(), blocker);
    // An unknown blocker is ignored; erasing end() would be undefined.
    if (at != _blockers.end()) _blockers.erase(at);
}

}  // namespace OrvikCore::Game
