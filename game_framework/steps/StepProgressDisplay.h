#pragma once

#include <memory>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "game_framework/steps/StepModel.h"
#include "game_framework/steps/StepView.h"
#include "game_framework/views/CoreView.h"

namespace OrvikCore::Game {

class StepProgressDisplayModule;

// A row of step marks: those before the current step show as passed, the current one as selected,
// the rest as not selected. A builder (StepProgressDisplayBuilder) makes the marks, one copy of
// the sample mark per step, after the display is given its model.
class StepProgressDisplay : public CoreView {
public:
    // The marks, in step order.
    std::vector<Eng::Ref<StepView>> stepViews;

    using CoreView::Construct;
    // Hides the sample mark and keeps the model.
    virtual void Construct(std::shared_ptr<StepModel> model);

    const std::shared_ptr<StepModel>& stepModel() const { return _stepModel; }
    StepView* stepViewSample() const { return _stepViewSample.Get(); }
    // The modules on the display's own object, looked up on first use.
    const std::vector<StepProgressDisplayModule*>& modules();

    // Told by the builder around a rebuild: the marks are about to go, and the new marks exist.
    virtual void OnStepViewsDestroying() {}
    virtual void OnStepViewsBuilt() {}

    void Fields(Eng::FieldVisitor& v) override;

protected:
    StepProgressDisplay() = default;

    Eng::Ref<StepView> _stepViewSample;
    std::shared_ptr<StepModel> _stepModel;

private:
    std::vector<StepProgressDisplayModule*> _modules;
    bool _modulesFound = false;
};

// The display of the stages of the current level.
class LevelStepDisplay : public StepProgressDisplay {};

// The display of the levels of the current season.
class SeasonsProgressDisplay : public StepProgressDisplay {};

}  // namespace OrvikCore::Game
