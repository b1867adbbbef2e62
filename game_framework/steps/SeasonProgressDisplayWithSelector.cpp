/*
 * Moves one marker image among the season marks by making it a child of the current step's mark.
 * Construct subscribes to the step, but the builder makes the marks afterwards, so the marker
 * first finds its place in OnStepViewsBuilt. Before a rebuild it moves back under the display
 * itself.
 */
#include "game_framework/steps/SeasonProgressDisplayWithSelector.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SeasonProgressDisplayWithSelector);

void SeasonProgressDisplayWithSelector::Fields(Eng::FieldVisitor& v) {
    SeasonsProgressDisplay::Fields(v);
    v.Field("_imgSelector", _imgSelector);
}

void SeasonProgressDisplayWithSelector::Construct(std::shared_ptr<StepModel> model) {
    SeasonsProgressDisplay::Construct(std::move(model));
    // The old subscription goes first, so a display given a second model, or none, no longer
    // follows the first.
    _stepSubscription.Dispose();
    if (!_stepModel) return;
    _stepSubscription = _stepModel->step.Subscribe([this](const int& step) { PlaceSelector(step); });
    PlaceSelector(_stepModel->step.Value());
}

void SeasonProgressDisplayWithSelector::PlaceSelector(int step) {
    Eng::Image* selector = _imgSelector.Get();
    if (!selector) return;
    // A step of -1, or one at or past the number of marks, finds no mark and hides the marker;
    // with 5 marks only steps 0 to 4 show it.
    StepView* mark = step >= 0 && step < static_cast<int>(stepViews.size()) ? stepViews[step].Get() : nullptr;
    if (!mark) {
        selector->sceneObject()->SetActive(false);
        return;
    }
    selector->transform()->SetParent(mark->transform(), false);
    selector->transform()->SetLocalPosition(Eng::Vector3::zero);
    selector->sceneObject()->SetActive(true);
}

// Out from under the marks, so it outlives them.
void SeasonProgressDisplayWithSelector::OnStepViewsDestroying() {
    Eng::Image* selector = _imgSelector.Get();
    if (!selector) return;
    selector->transform()->SetParent(transform(), false);
    selector->sceneObject()->SetActive(false);
}

// Places the marker again after a rebuild, since OnStepViewsDestroying left it hidden and the step
// may not change for a while.
void SeasonProgressDisplayWithSelector::OnStepViewsBuilt() {
    if (_stepModel) PlaceSelector(_stepModel->step.Value());
}

void SeasonProgressDisplayWithSelector::OnDestroy() {
    _stepSubscription.Dispose();
    SeasonsProgressDisplay::OnDestroy();
}

}  // namespace OrvikCore::Game
