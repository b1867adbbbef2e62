/*
 * Holds what a row of step marks shares: the sample, the model and the modules found on its
 * object. Construct only stores the model; the marks appear when a builder runs.
 */
#include "game_framework/steps/StepProgressDisplay.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/steps/StepProgressDisplayModule.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelStepDisplay);
ENG_REGISTER_TYPE(SeasonsProgressDisplay);

void StepProgressDisplay::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_stepViewSample", _stepViewSample);
}

void StepProgressDisplay::Construct(std::shared_ptr<StepModel> model) {
    if (StepView* sample = _stepViewSample.Get()) sample->sceneObject()->SetActive(false);
    _stepModel = std::move(model);
}

const std::vector<StepProgressDisplayModule*>& StepProgressDisplay::modules() {
    // A flag, not an empty list, marks the search as done, so a display without modules isn't
    // searched again.
    if (!_modulesFound) {
        GetComponents(_modules);
        _modulesFound = true;
    }
    return _modules;
}

}  // namespace OrvikCore::Game
