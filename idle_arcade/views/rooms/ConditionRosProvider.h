#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

// When a room's opening spot may be paid: the game supplies one per room and raises onChange
// whenever the answer may have changed.
class ConditionRosProvider : public OrvikCore::Game::ControllerInternal<> {
public:
    OrvikSignals::TheSignal<> onChange;

    virtual bool IsConditionMet() = 0;

protected:
    ConditionRosProvider() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
