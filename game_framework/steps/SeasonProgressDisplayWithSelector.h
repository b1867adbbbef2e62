#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/steps/StepProgressDisplay.h"

namespace OrvikCore::Game {

// A season display with a marker on the current step's mark, which follows the step. The marker
// is placed once the marks exist and is hidden while no mark stands for the step.
class SeasonProgressDisplayWithSelector : public SeasonsProgressDisplay {
public:
    using SeasonsProgressDisplay::Construct;
    void Construct(std::shared_ptr<StepModel> model) override;

    void OnStepViewsDestroying() override;
    void OnStepViewsBuilt() override;

    void Fields(Eng::FieldVisitor& v) override;
    void OnDestroy() override;

protected:
    void PlaceSelector(int step);

    Eng::Ref<Eng::Image> _imgSelector;

private:
    Eng::Subscription _stepSubscription;
};

}  // namespace OrvikCore::Game
