/*
 * Keeps the lists of state names a controller reacts to and guards its switching, while the real
 * work is left to the ActivateInternal and DeactivateInternal overrides.
 */
#include "game_framework/controllers/ControllerSwitchableByState.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace OrvikCore::Game {

bool ControllerSwitchableByState::Has(const StateList& list, const std::string& state) {
    return list && std::find(list->begin(), list->end(), state) != list->end();
}

void ControllerSwitchableByState::Add(StateList& list, const std::vector<std::string>& states) {
    // An unset list matches no state; the first add creates it.
    if (!list) list.emplace();
    for (const std::string& state : states) {
        if (Has(list, state)) {
            Eng::Debug::LogWarning("Already has state " + state);
            continue;
        }
        list->push_back(state);
    }
}

void ControllerSwitchableByState::Activate() {
    if (_denyMultipleCall && _isActive) return;
    // Flag and count change before the hook runs, so an override already sees the new state.
    _isActive = true;
    ++_activateCount;
    ActivateInternal();
}

void ControllerSwitchableByState::Deactivate() {
    if (_denyMultipleCall && !_isActive) return;
    _isActive = false;
    ++_deactivateCount;
    DeactivateInternal();
}

}  // namespace OrvikCore::Game
