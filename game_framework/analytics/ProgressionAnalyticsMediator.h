#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

class LevelManager;

// Reports each level's start, completion and failure to the game-analytics service, under the
// name "level<number>" of the saved level.
class ProgressionAnalyticsMediator : public ControllerInternal<>, public Eng::Di::IInitializable {
public:
    LevelManager* levelManager = nullptr;

    void Initialize() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        ControllerInternal::Inject(in);
        in(levelManager);
    }
};

}  // namespace OrvikCore::Game
