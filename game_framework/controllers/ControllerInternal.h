#pragma once

#include "game_framework/controllers/CoreController.h"
#include "game_framework/facades/OCLevelFacade.h"

namespace OrvikCore::Game {

// A scene controller that reaches the current level through the level facade. The plain form,
// ControllerInternal<>, is the base of most level-scene controllers.
template <class TLevelFacade = OCLevelFacade>
class ControllerInternal : public InSceneController {
public:
    TLevelFacade* levelFacade = nullptr;

    template <class L = Level>
    L* level() const {
        return levelFacade ? levelFacade->template level<L>() : nullptr;
    }

protected:
    ControllerInternal() = default;
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        in(levelFacade);
    }
};

}  // namespace OrvikCore::Game
