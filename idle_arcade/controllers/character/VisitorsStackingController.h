#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;

// One stack of visitors a character carries, in stacking order. The concrete stacks lay them
// somewhere on the character.
class VisitorsStackingController : public OrvikCore::Game::ControllerInternal<> {
public:
    // Raised after every change of the stacked visitors.
    OrvikSignals::TheSignal<> onChange;

    const std::vector<VisitorCharacterModel*>& visitors() const { return _visitors; }

protected:
    VisitorsStackingController() = default;

    std::vector<VisitorCharacterModel*> _visitors;
};

}  // namespace OrvikSDK::Modules::IdleArcade
