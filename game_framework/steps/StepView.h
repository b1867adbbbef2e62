#pragma once

#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// One mark of a step progress display.
class StepView : public Eng::Behaviour {
public:
    virtual void SetNotSelected(bool animate) = 0;
    virtual void SetSelected(bool animate) = 0;
    virtual void SetPassed(bool animate) = 0;
    virtual void SetConnectedToNext(bool value) = 0;

protected:
    StepView() = default;
};

}  // namespace OrvikCore::Game
