#pragma once

#include "engine/di/Interfaces.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/facades/OCLevelFacade.h"

namespace OrvikCore::Game {

// A switchable controller of the level scene, with its context's hub and the level facade; the
// plain form is ControllerInternalSwitchableByState<>.
template <class TLevelFacade = OCLevelFacade>
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    TLevelFacade* levelFacade = nullptr;
    OrvikSignals::SignalHub* hub = nullptr;

    template <class L = Level>
    L* level() const {
        return levelFacade ? levelFacade->template level<L>() : nullptr;
    }

protected:
    ControllerInternalSwitchableByState() = default;
    void Inject(Eng::Di::Injector& in) override {
        ControllerSwitchableByState::Inject(in);
        in(levelFacade)(hub);
    }
};

}  // namespace OrvikCore::Game
