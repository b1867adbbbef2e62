#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/steps/StepView.h"

namespace OrvikCore::Game {

// A mark with a selected image and a passed image, each shown alone; a step not reached yet shows
// neither.
class SimpleStepView : public StepView {
public:
    void SetNotSelected(bool animate) override;
    void SetSelected(bool animate) override;
    void SetPassed(bool animate) override;
    void SetConnectedToNext(bool) override {}

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Show(bool selected, bool passed);

    Eng::Ref<Eng::Image> _imgSelected;
    Eng::Ref<Eng::Image> _imgPassed;
};

// A mark that is on once passed and off before (the current step included).
class SimpleOnOffStepView : public StepView {
public:
    void SetNotSelected(bool animate) override;
    void SetSelected(bool animate) override;
    void SetPassed(bool animate) override;
    void SetConnectedToNext(bool) override {}

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Show(bool on);

    Eng::Ref<Eng::Image> _imgOn;
    Eng::Ref<Eng::Image> _imgOff;
};

}  // namespace OrvikCore::Game
