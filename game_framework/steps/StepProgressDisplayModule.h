#pragma once

#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Game {

class SeasonsController;
class StepProgressDisplay;

// An add-on of a step progress display, on the display's own object; validated each time the
// display's marks are built.
class StepProgressDisplayModule : public Eng::Behaviour, public Eng::Di::IInjectable {
public:
    // The display on the same object, looked up on first use.
    StepProgressDisplay* stepProgressDisplay();
    virtual void Validate() = 0;

protected:
    StepProgressDisplayModule() = default;

private:
    Eng::Ref<StepProgressDisplay> _stepProgressDisplay;
};

// Holds the pointers a season display may put over its boss levels.
class BossSeasonStepProgressModule : public StepProgressDisplayModule {
public:
    SeasonsController* seasonsController = nullptr;

    void Validate() override {}

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        StepProgressDisplayModule::Inject(in);
        in(seasonsController);
    }

    Eng::Ref<Eng::RectTransform> _bossPointerSample;
    std::vector<Eng::Ref<Eng::RectTransform>> _bossPointers;
};

}  // namespace OrvikCore::Game
