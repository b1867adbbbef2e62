#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/steps/StepProgressDisplay.h"

namespace OrvikCore::Game {

// Gives the level's own step model to the level step display at start.
class LevelStepDisplayPresenter : public ControllerInternal<>, public Eng::Di::IInitializable {
public:
    LevelStepDisplay* levelStepDisplay = nullptr;

    void Initialize() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        ControllerInternal::Inject(in);
        in(levelStepDisplay);
    }
};

}  // namespace OrvikCore::Game
