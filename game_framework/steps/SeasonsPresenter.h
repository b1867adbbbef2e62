#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/steps/StepProgressDisplayBuilder.h"

namespace OrvikCore::Game {

class SeasonsController;

// Builds the season display at start, for story levels: the levels of the current season, the
// current one selected.
class SeasonsPresenter : public ControllerInternal<>, public Eng::Di::IInitializable {
public:
    SeasonsController* seasonsController = nullptr;
    SeasonsProgressDisplay* seasonProgressDisplay = nullptr;
    StepProgressDisplayBuilder<SeasonsProgressDisplay>* builder = nullptr;

    // After the seasons controller has made its model (it is bound first).
    void Initialize() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        ControllerInternal::Inject(in);
        in(seasonsController)(seasonProgressDisplay)(builder);
    }
};

}  // namespace OrvikCore::Game
