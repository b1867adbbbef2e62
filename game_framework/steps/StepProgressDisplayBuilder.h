#pragma once

#include <type_traits>

#include "engine/data/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/steps/StepProgressDisplay.h"
#include "game_framework/steps/StepProgressDisplayModule.h"

namespace OrvikCore::Game {

// Makes a display's marks from its model: one copy of the sample mark per step, each set to
// passed, selected or not selected, then validates the display's modules. A rebuild destroys the
// marks it made before.
template <class TDisplay>
requires std::is_base_of_v<StepProgressDisplay, TDisplay>
class StepProgressDisplayBuilder : public CoreController {
public:
    virtual void Build(TDisplay& display) { ValidateTotal(display); }

    virtual void ValidateTotal(TDisplay& display) {
        StepView* sample = display.stepViewSample();
        if (!display.stepModel() || !sample) return;
        const int total = display.stepModel()->total.Value();
        display.OnStepViewsDestroying();
        for (const Eng::Ref<StepView>& view : display.stepViews)
            if (StepView* v = view.Get()) Eng::Object::Destroy(v->sceneObject());
        display.stepViews.clear();
        Eng::Transform* parent = sample->transform()->parent();
        for (int i = 0; i < total; ++i) display.stepViews.emplace_back(Eng::Instantiate(sample, parent));
        // A layout group over the marks places the new ones at the end of the frame.
        if (auto* rect = dynamic_cast<Eng::RectTransform*>(parent)) Eng::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        ValidateSteps(display);
        display.OnStepViewsBuilt();
        ValidateModules(display);
    }

    virtual void ValidateSteps(TDisplay& display) {
        for (int i = 0; i < static_cast<int>(display.stepViews.size()); ++i)
            if (StepView* view = display.stepViews[i].Get()) ValidateStep(*view, *display.stepModel(), i);
    }

    virtual void ValidateStep(StepView& view, const StepModel& model, int index) {
        const int step = model.step.Value();
        const int total = model.total.Value();
        view.sceneObject()->SetActive(true);
        if (index < step) view.SetPassed(true);
        else if (index == step) view.SetSelected(true);
        else view.SetNotSelected(true);
        view.SetConnectedToNext(index < total - 1);
    }

    void ValidateModules(TDisplay& display) {
        for (StepProgressDisplayModule* module : display.modules()) module->Validate();
    }
};

}  // namespace OrvikCore::Game
