#include "game_framework/steps/SeasonsPresenter.h"

#include "game_framework/levels/Level.h"
#include "game_framework/steps/SeasonsController.h"

namespace OrvikCore::Game {

void SeasonsPresenter::Initialize() {
    Level* current = level();
    if (!current || !current->storyLevel()) return;
    // Without seasons in the levels collection there is no model, and nothing to show.
    const std::shared_ptr<StepModel>& model = seasonsController->stepModel();
    if (!model) return;
    seasonProgressDisplay->sceneObject()->SetActive(true);
    seasonProgressDisplay->Construct(model);
    builder->Build(*seasonProgressDisplay);
}

}  // namespace OrvikCore::Game
