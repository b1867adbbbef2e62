#pragma once

#include <memory>

#include "engine/di/Kernel.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/steps/StepModel.h"

namespace OrvikCore::Game {

class LevelManager;

// Works out the season's step model from the level order: the current level's place among the
// levels of its season, and how many levels the season has.
class SeasonsController : public CoreController, public Eng::Di::IInitializable {
public:
    static constexpr const char* kNoSeasons = "Use LevelsCollectionWithSeasons or disable seasons feature.";

    LevelManager* levelManager = nullptr;

    // None until initialised, and with a levels collection that has no seasons.
    const std::shared_ptr<StepModel>& stepModel() const { return _stepModel; }

    void Initialize() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(levelManager);
    }

private:
    std::shared_ptr<StepModel> _stepModel;
};

}  // namespace OrvikCore::Game
